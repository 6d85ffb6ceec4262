#include "ventanas_destino.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVListaCenso.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/shell/principal/comandos_tareas.h"

namespace Destinos {

bool MostrarListaDeclaraciones() {
    frmQVListaDeclaraciones::Mostrar();
    return true;
}

bool MostrarListaDeclaraciones_73K() { return Domiciliacion::MostrarListaDeclaraciones_73K(); }

// From the declarant editor, after accept or cancel alike, the census list
// selects its last row.
bool MostrarListaCenso() {
    gCenso().SelNUMPER.clear();
    frmQVListaCenso::Mostrar();
    return true;
}

}  // namespace Destinos
