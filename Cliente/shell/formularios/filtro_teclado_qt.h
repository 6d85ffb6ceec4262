#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "filtros_teclado.h"

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace GeneralQV {

// A key rule: the character to put in the box for `tecla` (0 rejects it) given
// what the box holds.
using ReglaTeclado = std::function<char32_t(char32_t tecla, const EstadoCaja& caja)>;

ReglaTeclado ReglaCaracterAceptable();
// Whole numbers: digits only.
ReglaTeclado ReglaNaturales();
// The permit box of the new-declaration panel: the flag is the caret position,
// so that only the first position takes S, G or H, for a declarant of company
// type B; `tipoEmpresa` gives the type at each key.
ReglaTeclado ReglaNaturalesSegunPosicion(std::function<QString()> tipoEmpresa);
ReglaTeclado ReglaPermiso(std::int16_t bandera);

// Applies a key rule to a line edit: to each typed character, and to each
// character of pasted or dropped text in turn, so that no way in gets round it.
class FiltroTeclado : public QObject {
public:
    // The filter belongs to the box and goes with it.
    static FiltroTeclado* Instalar(QLineEdit* caja, ReglaTeclado regla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FiltroTeclado(QLineEdit* caja, ReglaTeclado regla);

    // Puts each character of `texto` that the rule accepts at the caret.
    void insertarFiltrado(const QString& texto);
    bool teclaPulsada(QKeyEvent* evento);
    void mostrarMenuContextual(QContextMenuEvent* evento);

    QLineEdit* caja_;
    ReglaTeclado regla_;
};

}  // namespace GeneralQV
