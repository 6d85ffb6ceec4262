#include "Cliente/programa/cableado.h"

namespace Programa {

void Cablear() {
    InstalarAvisos();
    InstalarComandosTareas();
    InstalarDestinos();
    InstalarSalidas();
}

}  // namespace Programa
