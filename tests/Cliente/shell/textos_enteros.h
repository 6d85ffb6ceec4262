#pragma once

// Whether what a window shows can be read whole, measured with the fonts of
// its controls.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace Pruebas {

// The names of the window's visible controls whose text does not show whole:
// a label narrower or lower than its text (wrapped at its width when it
// wraps), a button with a caption smaller than its caption and mark, or a
// control cut by the edge of the window. A task window's controls belong to
// the main window that frames it; those of a pop-up of their own are skipped.
inline QStringList TextosCortados(const QWidget& ventana) {
    QStringList cortados;
    for (const QWidget* control : ventana.findChildren<QWidget*>()) {
        if (control->window() != ventana.window() || !control->isVisibleTo(&ventana)) continue;
        bool entero = ventana.rect().contains(QRect(control->mapTo(&ventana, QPoint()), control->size()));
        if (const auto* etiqueta = qobject_cast<const QLabel*>(control); etiqueta && !etiqueta->text().isEmpty()) {
            const QRect area = etiqueta->contentsRect();
            const int ajuste = etiqueta->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect texto = QFontMetrics(etiqueta->font())
                                    .boundingRect(QRect(0, 0, area.width(), 1 << 20), ajuste, etiqueta->text());
            entero = entero && texto.width() <= area.width() && texto.height() <= area.height();
        } else if (const auto* boton = qobject_cast<const QAbstractButton*>(control); boton && !boton->text().isEmpty()) {
            entero = entero && boton->width() >= boton->sizeHint().width() &&
                     boton->height() >= boton->sizeHint().height();
        }
        if (!entero) cortados << control->objectName();
    }
    return cortados;
}

}  // namespace Pruebas
