#include "Cliente/programa/aplicacion_programa.h"

#include "Cliente/programa/cableado.h"
#include "Cliente/shell/nucleo/traduccion_qt.h"
#include "Cliente/shell/principal/apariencia_programa.h"

namespace Programa {

int& AplicacionPrograma::Preparar(int& argc) {
    // Qt's own dialogs, never the desktop's: those would speak the desktop's
    // language, not the one chosen in the program.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return argc;
}

AplicacionPrograma::AplicacionPrograma(int& argc, char** argv) : aplicacion_(Preparar(argc), argv) {
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    GeneralQV::AplicarAparienciaPrograma();
    // Spanish, as the program's own texts, until the stored language is read.
    GeneralQV::TraducirQt();
    Cablear();
}

}  // namespace Programa
