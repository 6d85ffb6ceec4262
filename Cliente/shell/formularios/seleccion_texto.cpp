/*
 * Selects a box's text and, through an application-wide event filter, controls whether a selection
 * is drawn. The filter changes only the box's palette, never the selection itself, so the marked
 * text is still there when the focus returns.
 */
#include "seleccion_texto.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace GeneralQV {

namespace {

// A box without the focus draws its selection as the rest of its text; with
// the focus, in the application's colours.
void MostrarSeleccion(QLineEdit* caja, bool mostrar) {
    // The colours come from the application's palette because the box's own may already hold the
    // hidden ones from an earlier call.
    const QPalette programa = QApplication::palette(caja);
    QPalette paleta = caja->palette();
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setBrush(grupo, QPalette::Highlight, mostrar ? programa.brush(grupo, QPalette::Highlight) : Qt::NoBrush);
        paleta.setBrush(grupo, QPalette::HighlightedText,
                        programa.brush(grupo, mostrar ? QPalette::HighlightedText : QPalette::Text));
    }
    caja->setPalette(paleta);
}

class VigilanteSelecciones : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        // Polish comes before a box is first shown, so one that has never had the focus starts
        // with its selection hidden.
        if (tipo != QEvent::Polish && tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) return false;
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) MostrarSeleccion(caja, tipo == QEvent::FocusIn);
        return false;
    }
};

}  // namespace

void SeleccionarTexto(QLineEdit* caja) { caja->setSelection(0, caja->text().size()); }

QObject* CrearVigilanteSelecciones(QObject* padre) { return new VigilanteSelecciones(padre); }

}  // namespace GeneralQV
