/*
 * Holds the quarter that a generation or batch print starts from and fetches its declarations.
 * InicializarDatos sets EjerDec and PerDec, and CargarDecDesdeAntiguas uses them to fill
 * vBufferDec; both work on the key in gDeclarante().
 */
#include "Cliente/declarantes/cQVGenDec.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

void cQVGenDec::InicializarDatos() {
    try {
        ObtenerEjerPerMax();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVGenDec.InicializarDatos\n");
    }
}

void cQVGenDec::ObtenerEjerPerMax() {
    try {
        // EjerPerMax puts its answer straight into EjerDec and PerDec, replacing what they held.
        GeneralQV::ServidorUsuario<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral")
            ->EjerPerMax(gDeclarante().CSDE, EjerDec, PerDec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVGenDec.ObtenerEjerPerMax\n");
    }
}

void cQVGenDec::CargarDecDesdeAntiguas(bool fuentes) {
    try {
        auto relacion = GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
        // Assigned only once the server call returns, so after an error vBufferDec still holds the
        // previous rows.
        vBufferDec = fuentes ? relacion->CargarDecConDetalle(gDeclarante().CSDE, EjerDec, PerDec)
                             : relacion->CargarDec(gDeclarante().CSDE, EjerDec, PerDec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVGenDec.CargarDecDesdeAntiguas\n");
    }
}

cQVGenDec& gGenDec() {
    static cQVGenDec contexto;
    return contexto;
}
