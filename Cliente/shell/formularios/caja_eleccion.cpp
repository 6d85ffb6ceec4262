/*
 * Installs on a combo box a filter that sees its events first and swallows those that could change
 * the entry by accident.
 */
#include "caja_eleccion.h"

#include <QComboBox>
#include <QKeyEvent>

namespace GeneralQV {

namespace {

class FiltroEleccion : public QObject {
public:
    FiltroEleccion(QComboBox* caja, bool conTeclado) : QObject(caja), conTeclado_(conTeclado) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Wheel) {
            // Left to the window under the box, as if the box were not there.
            evento->ignore();
            return true;
        }
        if (conTeclado_ || evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Alt+Down opens the list and passes, while Down alone would step to the next entry and is
        // swallowed.
        const bool abre = tecla->key() == Qt::Key_F4 || ((tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Up) &&
                                                         tecla->modifiers().testFlag(Qt::AltModifier));
        // True stops the key here, so letters that would search the entries never reach the box.
        return !(abre || tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab);
    }

private:
    bool conTeclado_;
};

}  // namespace

// The box is the filter's parent and deletes it.
void CajaDeEleccion(QComboBox* caja, bool conTeclado) { caja->installEventFilter(new FiltroEleccion(caja, conTeclado)); }

}  // namespace GeneralQV
