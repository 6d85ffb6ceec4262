/*
 * Both functions call NoDisponible and answer false, so a caller knows no list was shown.
 */
#include "regreso_censo.h"

#include "Cliente/shell/principal/comandos_tareas.h"

namespace RegresoCenso {

bool MostrarListaDeclaraciones() {
    ComandosTareas::NoDisponible();
    return false;
}

bool MostrarListaDeclaraciones_73K() {
    ComandosTareas::NoDisponible();
    return false;
}

}  // namespace RegresoCenso
