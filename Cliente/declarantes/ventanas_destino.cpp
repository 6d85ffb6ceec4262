#include "ventanas_destino.h"

#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/shell/principal/comandos_tareas.h"

namespace Destinos {

bool MostrarListaDeclaraciones() {
    ComandosTareas::NoDisponible();
    return false;
}

bool MostrarListaDeclaraciones_73K() { return Domiciliacion::MostrarListaDeclaraciones_73K(); }

bool MostrarListaCenso() {
    ComandosTareas::NoDisponible();
    return false;
}

}  // namespace Destinos
