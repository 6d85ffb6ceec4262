#pragma once

#include <QApplication>

#include "Cliente/shell/nucleo/ganchos_qt.h"

namespace Programa {

// The program's application as its main makes it: Qt's own dialogs, the
// program's name, appearance and Spanish texts for Qt's dialogs, the data
// server's hooks and the wiring of the subsystems. The benchmarks make the
// same, so that they time the program as it is shipped.
class AplicacionPrograma {
public:
    AplicacionPrograma(int& argc, char** argv);

private:
    static int& Preparar(int& argc);

    QApplication aplicacion_;
    // After the application, so that it ends first, whichever way main is left.
    GeneralQV::GanchosServidor ganchos_;
};

}  // namespace Programa
