/*
 * Caches the current declarant's declaration lists and passes counts, existence checks and
 * deletions to the data server, through one interface for form 073 and another for 73K. Lists,
 * counts and checks use the key in gDeclarante(), so the declarant must be set first. Deletions go
 * by the declaration's own key and leave the cached lists alone, so a caller that shows them has
 * to refill them.
 */
#include "cQVListaDeclaraciones.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

namespace {

auto Lista073() { return GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones"); }
auto Lista73K() { return GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones"); }

// Whether a list of declarations, or Null, has a row of key `clave`.
bool ConClave(const Comun::Variant& lista, std::int32_t clave) {
    // Rows run from 1 to UBound(2), with the key in column 0. EsArreglo is tested before the bound
    // is read, so Null ends the loop at once and gives false.
    for (int fila = 1; lista.EsArreglo() && fila <= lista.UBound(2); ++fila)
        if (lista(0, fila).CLng() == clave) return true;
    return false;
}

}  // namespace

cQVListaDeclaraciones& gListaDeclaraciones() {
    static cQVListaDeclaraciones lista;
    return lista;
}

void cQVListaDeclaraciones::RellenarDeclaraciones(std::int32_t ejercicio, std::int16_t periodo) {
    try {
        // The exercise and quarter serve only this count, which decides whether to read at all;
        // the list below is asked for by declarant alone.
        NumeroDeDeclaraciones(ejercicio, periodo);
        if (NumDecla < 1) {
            // Null replaces the former rows, which may belong to another declarant; Rellenada073
            // is not called on this path.
            BufferDeclaraciones = Comun::Variant::Null();
            return;
        }
        BufferDeclaraciones = Lista073()->ObtenerRelDeclaraciones(gDeclarante().CSDE);
        AvisosListaDeclaraciones::Rellenada073();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.RellenarDeclaraciones\n");
    }
}

// The parameters are unnamed because the list is asked for by declarant alone. NumDecla_73K is not
// refreshed here.
void cQVListaDeclaraciones::RellenarDeclaraciones_73K(std::int32_t, std::int16_t) {
    try {
        BufferDeclaraciones_73K = Lista73K()->ObtenerDeclaraciones_73K(gDeclarante().CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.RellenarDeclaraciones_73K\n");
    }
}

// Asks the server again instead of searching BufferDeclaraciones, so a declaration deleted since
// the last fill answers false.
bool cQVListaDeclaraciones::Guardada(std::int32_t clave) {
    try {
        return ConClave(Lista073()->ObtenerRelDeclaraciones(gDeclarante().CSDE), clave);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.Guardada\n");
    }
}

bool cQVListaDeclaraciones::Guardada_73K(std::int32_t clave) {
    try {
        return ConClave(Lista73K()->ObtenerDeclaraciones_73K(gDeclarante().CSDE), clave);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.Guardada_73K\n");
    }
}

void cQVListaDeclaraciones::EliminarDeclaracion(std::int32_t clave) {
    try {
        // The notice goes out while the row still exists; if a listener throws, the deletion is
        // not attempted.
        AvisosListaDeclaraciones::Eliminando073(clave);
        Lista073()->EliminarRelDeclaracion(clave);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.EliminarDeclaracion\n");
    }
}

void cQVListaDeclaraciones::EliminarDeclaracion_73K(std::int32_t clave) {
    try {
        AvisosListaDeclaraciones::Eliminando73K(clave);
        Lista73K()->EliminarDeclaraciones_73K(clave);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.EliminarDeclaracion_73K\n");
    }
}

void cQVListaDeclaraciones::NumeroDeDeclaraciones(std::int32_t ejercicio, std::int16_t periodo) {
    try {
        NumDecla = Lista073()->NumeroDeclaraciones(gDeclarante().CSDE, ejercicio, periodo);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.NumeroDeDeclaraciones\n");
    }
}

void cQVListaDeclaraciones::NumeroDeDeclaraciones_73K(std::int32_t ejercicio, std::int16_t periodo) {
    try {
        NumDecla_73K = Lista73K()->NumeroDeDeclaraciones_73K(gDeclarante().CSDE, ejercicio, periodo);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cListaDeclaraciones.NumeroDeDeclaraciones_73K\n");
    }
}

// Takes the same flag as AlCambiarDeclarante: true refills the form-073 list for the declarant
// just loaded, false empties it without a call to the server.
void cQVListaDeclaraciones::DeclaranteCambiado(bool cargado) {
    if (cargado)
        RellenarDeclaraciones(0, 0);
    else
        BufferDeclaraciones = Comun::Variant::Null();
}
