#pragma once

#include <QApplication>

#include "Cliente/programa/cableado.h"
#include "memoria_proceso.h"

namespace Bench {

// The program as a bench of its windows runs it: the heap settings of the
// program's main, Qt's offscreen platform, the application and the wiring of
// the program's subsystems. Made first in the bench's main.
class ProgramaBench {
public:
    ProgramaBench(int& argc, char** argv) : aplicacion_((Preparar(), argc), argv) { Programa::Cablear(); }

private:
    static void Preparar() {
        MemoriaDelPrograma();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication aplicacion_;
};

}  // namespace Bench
