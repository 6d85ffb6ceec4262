#include "Cliente/programa/cableado.h"

namespace Programa {

void Cablear() {
    InstalarComandosTareas();
    InstalarDestinos();
    InstalarSalidasLista();
    InstalarSalidas73K();
}

}  // namespace Programa
