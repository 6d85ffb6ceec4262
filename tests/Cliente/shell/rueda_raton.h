#pragma once

// The mouse wheel turned over a control, as the platform delivers it to the
// control under the pointer, whether or not it has the focus.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace Pruebas {

// `pasos` notches: positive away from the user (up), negative towards (down).
inline void GirarRueda(QWidget* control, int pasos) {
    const QPointF centro(control->rect().center());
    QWheelEvent rueda(centro, control->mapToGlobal(centro), QPoint(), QPoint(0, 120 * pasos), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &rueda);
}

}  // namespace Pruebas
