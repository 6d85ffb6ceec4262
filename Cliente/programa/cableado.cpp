#include "Cliente/programa/cableado.h"

namespace Programa {

void Cablear() {
    InstalarAvisos();
    InstalarComandosTareas();
    InstalarDestinos();
    InstalarSalidasLista();
    InstalarSalidas73K();
}

}  // namespace Programa
