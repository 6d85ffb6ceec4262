// The program Tarvelo: its start-up, then the message loop until the main
// window closes.
#include <QApplication>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/arranque.h"
#include "Cliente/shell/nucleo/ganchos_qt.h"

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    // After the application, so that it ends first, whichever way main is left.
    const GeneralQV::GanchosServidor ganchos;
    GeneralQV::Main();
    if (!MDIQV::Instancia()) return 1;
    return QApplication::exec();
}
