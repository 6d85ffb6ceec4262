#include "ventanas_destino.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVListaCenso.h"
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

// From the declarant editor, after accept or cancel alike, the census list
// selects its last row.
bool MostrarListaCenso() {
    gCenso().SelNUMPER.clear();
    frmQVListaCenso::Mostrar();
    return true;
}

}  // namespace Destinos
