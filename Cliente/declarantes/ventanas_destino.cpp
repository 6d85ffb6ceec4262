/*
 * Opens the windows that the declarant screens lead to, first putting the shared objects those
 * windows work on into the right state. Nothing is kept here: the census, the declarant and the
 * declarant list are single objects reached through their `g…` functions, so a value is written
 * there before the window is shown.
 */
#include "ventanas_destino.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVListaCenso.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"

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

bool EditarDeclarante(std::int32_t procedencia) {
    // The reference is to the shared declarant: the return code and mode set here replace whatever
    // an earlier visit left.
    cQVDeclarante& declarante = gDeclarante();
    declarante.Procedencia = procedencia;
    declarante.Modo = 0;
    declarante.InicializaDatos();
    frmQVDeclarante::Mostrar();
    return true;
}

void MostrarSelectorDeclarantes() {
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

}  // namespace Destinos
