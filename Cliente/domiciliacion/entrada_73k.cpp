/*
 * Makes form 73K current before its list loads, and returns true only when showing it raised
 * nothing, since the flag is set last inside the protected call.
 */
#include "entrada_73k.h"

#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"
#include "Cliente/shell/mensajes/errores.h"

namespace Domiciliacion {

bool MostrarListaDeclaraciones_73K() {
    bool mostrada = false;
    GeneralQV::EjecutarProtegido("frmQVListaDeclaraciones_73K", "frmQVListaDeclaraciones_73K.Mostrar", [&] {
        gGenDec().Declaracion = 1;
        frmQVListaDeclaraciones_73K::Mostrar();
        mostrada = true;
    });
    return mostrada;
}

}  // namespace Domiciliacion
