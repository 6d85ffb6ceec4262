// The program Tarvelo: its start-up, then the message loop until the main
// window closes.
#include <QApplication>

#include "Cliente/programa/cableado.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/arranque.h"
#include "Cliente/shell/principal/apariencia_programa.h"
#include "Cliente/shell/nucleo/ganchos_qt.h"
#include "Cliente/shell/nucleo/traduccion_qt.h"
#include "Comun/memoria.h"

int main(int argc, char** argv) {
    // Before anything is allocated: long lists come from the heap and reuse it.
    Comun::AjustarMemoria();
    // Qt's own dialogs, never the desktop's: those would speak the desktop's
    // language, not the one chosen in the program.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    GeneralQV::AplicarAparienciaPrograma();
    // Spanish, as the program's own texts, until the stored language is read.
    GeneralQV::TraducirQt();
    // After the application, so that it ends first, whichever way main is left.
    const GeneralQV::GanchosServidor ganchos;
    Programa::Cablear();
    GeneralQV::Main();
    if (!MDIQV::Instancia()) return 1;
    return QApplication::exec();
}
