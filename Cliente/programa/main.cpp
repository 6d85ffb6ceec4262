// The program Tarvelo: its start-up, then the message loop until the main
// window closes.
#include <QApplication>

#include "Cliente/programa/aplicacion_programa.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/arranque.h"
#include "Comun/memoria.h"

int main(int argc, char** argv) {
    // Before anything is allocated: long lists come from the heap and reuse it.
    Comun::AjustarMemoria();
    const Programa::AplicacionPrograma aplicacion(argc, argv);
    GeneralQV::Main();
    if (!MDIQV::Instancia()) return 1;
    return QApplication::exec();
}
