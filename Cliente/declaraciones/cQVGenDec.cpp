/*
 * Finds the latest exercise and quarter of the current declarant and loads the declarations of
 * that quarter into the shared context. CargarDecDesdeAntiguas reads the EjerDec and PerDec that
 * InicializarDatos fills, so one of them, or the caller, must have set both first.
 */
#include "Cliente/declaraciones/cQVGenDec.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

void cQVGenDec::InicializarDatos() {
    try {
        auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
        datos->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        datos->EjerPerMax(gDeclarante().CSDE, EjerDec, PerDec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVGenDec.InicializarDatos\n");
    }
}

void cQVGenDec::CargarDecDesdeAntiguas() {
    try {
        auto declaraciones = Comun::CrearObjeto<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
        // The server object is new on each call, so it gets its path before it is queried.
        declaraciones->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        vBufferDec = declaraciones->CargarDec(gDeclarante().CSDE, EjerDec, PerDec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVGenDec.CargarDecDesdeAntiguas\n");
    }
}

cQVGenDec& gGenDec() {
    static cQVGenDec contexto;
    return contexto;
}
