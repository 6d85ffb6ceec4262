#pragma once

#include <QtGlobal>

#include "Cliente/programa/aplicacion_programa.h"
#include "memoria_proceso.h"

namespace Bench {

// The program as a bench of its windows runs it: the heap settings of the
// program's main, Qt's offscreen platform and the program's application.
// Made first in the bench's main.
class ProgramaBench {
public:
    ProgramaBench(int& argc, char** argv) : aplicacion_((Preparar(), argc), argv) {}

private:
    static void Preparar() {
        MemoriaDelPrograma();
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    Programa::AplicacionPrograma aplicacion_;
};

}  // namespace Bench
