// Test runner for window tests: one QApplication for the whole run, under the
// offscreen platform unless told otherwise, on the program's heap settings.
#include <gtest/gtest.h>

#include <QApplication>

#include "Comun/memoria.h"

int main(int argc, char** argv) {
    Comun::AjustarMemoria();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacion(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
