/*
 * Reads, counts, saves and deletes the form-073 detail rows. Each public operation opens the user
 * database with an OperacionBD, puts the key or the converted record in a cQVT03 row and lets that
 * row run the statement. BorrarDetalle is the exception: it opens nothing and works inside its
 * caller's operation.
 */
#include "cQVDeclaraciones.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT03.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVDeclaraciones);

using Comun::Variant;

namespace {

constexpr const char* kEtiquetaEliminar = "cQVDeclaraciones.EliminarDeclaraciones ";

// Shared by both deletes; only the key is set, and the database must already be open.
void borrarFila(std::int32_t csci) {
    cQVT03 fila;
    fila.datT03_CSCI(csci);
    fila.BorrarDeclaraciones();
}

}  // namespace

Variant cQVDeclaraciones::CargarDeclaracion(const std::int32_t& lngCSCI) {
    OperacionBD operacion(BaseDatos::Usuario);
    cQVT03 fila;
    fila.datT03_CSCI(lngCSCI);
    return fila.Seleccionar();
}

std::int32_t cQVDeclaraciones::NumeroDeclaraciones(const std::int32_t& NumSec) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT03().NumeroDeclaraciones(NumSec);
    } catch (...) {
        // Has to end by throwing: the function has no value to return after the catch.
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.NumeroDeclaraciones ");
    }
}

std::int32_t cQVDeclaraciones::GuardarDeclaracion(const Variant& vBufferResultado, const bool& blnNueva) {
    // Converted before the database is opened, so a bad element ends the save early.
    cQVT03 fila = FilaDetalle(vBufferResultado);
    OperacionBD operacion(BaseDatos::Usuario);
    // The caller's flag alone chooses between insert and update; the key in element 0 is not
    // looked at.
    if (blnNueva)
        fila.Insertar();
    else
        fila.Modificar();
    // 0 after either branch, so it carries no key.
    return 0;
}

void cQVDeclaraciones::EliminarDeclaraciones(const std::int32_t& lngSecCscI) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        borrarFila(lngSecCscI);
    } catch (...) {
        Comun::RelanzarConEtiqueta(kEtiquetaEliminar);
    }
}

void cQVDeclaraciones::BorrarDetalle(std::int32_t csci) {
    try {
        borrarFila(csci);
    } catch (...) {
        Comun::RelanzarConEtiqueta(kEtiquetaEliminar);
    }
}

cQVT03 cQVDeclaraciones::FilaDetalle(const Variant& r) {
    // The order of the elements, 0 to 18, is a contract with whoever builds the record: moving one
    // shifts values into the wrong columns.
    cQVT03 fila;
    fila.datT03_CSCI(r(0).CLng());
    fila.datT03_NUMREG(r(1).CStr());
    fila.datT03_NOMMOD(r(2).CStr());
    fila.datT03_NUMPUE(r(3).CInt());
    fila.datT03_SERIE(r(4).CStr());
    fila.datT03_FECPER(r(5).CLng());
    fila.datT03_INIF(r(6).CStr());
    fila.datT03_INOMBRE(r(7).CStr());
    fila.datT03_IDIRLOC(r(8).CStr());
    fila.datT03_INUMLOC(r(9).CLng());
    fila.datT03_INOMLOC(r(10).CStr());
    fila.datT03_INOMMUN(r(11).CStr());
    fila.datT03_ICODPOS(r(12).CLng());
    fila.datT03_INOMPRO(r(13).CStr());
    fila.datT03_TANUAL(r(14).CLng());
    fila.datT03_RANUAL(r(15).CLng());
    fila.datT03_CUOTA(r(16).CLng());
    fila.datT03_RECARGO(r(17).CLng());
    fila.datT03_TOTALING(r(18).CLng());
    return fila;
}

}  // namespace Veldat
