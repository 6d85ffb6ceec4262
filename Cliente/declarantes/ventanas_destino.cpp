#include "ventanas_destino.h"

#include "Cliente/shell/principal/comandos_tareas.h"

namespace Destinos {

bool MostrarListaDeclaraciones() {
    ComandosTareas::NoDisponible();
    return false;
}

bool MostrarListaDeclaraciones_73K() {
    ComandosTareas::NoDisponible();
    return false;
}

bool MostrarListaCenso() {
    ComandosTareas::NoDisponible();
    return false;
}

}  // namespace Destinos
