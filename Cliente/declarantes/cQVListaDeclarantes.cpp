/*
 * Gives the chooser its single shared instance and asks the data server for the declarants afresh
 * on each call, returning the reply without storing it.
 */
#include "cQVListaDeclarantes.h"

#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVListaDeclarantes& gListaDeclarantes() {
    static cQVListaDeclarantes lista;
    return lista;
}

Comun::Variant cQVListaDeclarantes::ObtenerDeclarantes() {
    try {
        return GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->ObtenerDeclarantes();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclarantes.ObtenerDeclarantes\n");
    }
}
