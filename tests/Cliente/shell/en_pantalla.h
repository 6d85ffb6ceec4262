#pragma once

// A window and its screen's available area, for the tests of how windows
// stand on screens of any size.

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace Pruebas {

// The largest size of a window whose frame still shows whole on its screen.
inline QSize MayorEnPantalla(const QWidget& ventana) {
    return ventana.screen()->availableGeometry().size() - (ventana.frameGeometry().size() - ventana.size());
}

// Takes a window's frame to the lowest right corner of its screen.
inline void AbajoALaDerecha(QWidget& ventana) {
    QRect marco(QPoint(), ventana.frameGeometry().size());
    marco.moveBottomRight(ventana.screen()->availableGeometry().bottomRight());
    ventana.move(marco.topLeft());
}

// The whole of a window's frame shows on its screen.
inline ::testing::AssertionResult EnteraEnPantalla(const QWidget& ventana) {
    const QRect marco = ventana.frameGeometry();
    if (ventana.screen()->availableGeometry().contains(marco)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ventana.objectName().toStdString() << " " << marco.x() << "," << marco.y()
                                         << " " << marco.width() << "x" << marco.height();
}

}  // namespace Pruebas
