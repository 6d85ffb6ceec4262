/*
 * Loads the year and quarter limits into globals, then the update and language settings, and
 * separately upgrades the user database. InicializarGeneral runs its loads in turn, so an error
 * raised by one keeps the later ones from running. RutaMdbLec, RutaMdbMod and RutaTablas must be
 * set before, since the server objects receive them ahead of the call that does the work.
 */
#include "Cliente/shell/nucleo/datos_generales.h"

#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/terminar_programa.h"
#include "Comun/fabrica.h"
#include "Comun/ganchos.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVTraspaso.h"

namespace GeneralQV {

namespace {
// An element that the reference database leaves empty counts as 0.
std::int16_t Limite(const Comun::Variant& valor) {
    return valor.EsEmpty() || valor.EsNull() ? std::int16_t{0} : valor.CInt();
}
}  // namespace

void InicializarDatosGenerales() {
    try {
        Comun::Variant datos;
        {
            // The inner block lets go of the server object once datos is filled. The limits are
            // assigned after it, so a failed load leaves them as they were.
            auto servidor = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
            servidor->mdblec(RutaMdbLec.toStdString());
            servidor->CargarDatosGenerales(datos);
        }
        // Element 1, the first quarter, is not kept.
        EjercicioMinimo = Limite(datos(0));
        EjercicioMaximo = Limite(datos(2));
        PeriodoMaximo = Limite(datos(3));
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.InicializarDatosGenerales\n");
    }
}

void InicializarGeneral() {
    InicializarDatosGenerales();
    gActOnline().ObtenerURLAct();
    gFecha().LeerIdioma();
    gActOnline().LeerActOnline();
}

void Traspaso() {
    try {
        // Lives until the try block ends, by an error too, and so spans the whole upgrade.
        Comun::Ganchos::PunteroOcupado ocupado;
        auto servidor = Comun::CrearObjeto<Comun::_cQVTraspaso>("Veldat.cQVTraspaso");
        servidor->mdbmod(RutaMdbMod.toStdString());
        servidor->mdbPath(RutaTablas.toStdString());
        if (servidor->Traspaso()) TerminarPrograma();
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Traspaso\n");
    }
}

}  // namespace GeneralQV
