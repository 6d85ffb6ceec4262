#include "ventanas_destino.h"

#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/shell/principal/comandos_tareas.h"

namespace Destinos {

bool MostrarListaDeclaraciones() {
    frmQVListaDeclaraciones::Mostrar();
    return true;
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
