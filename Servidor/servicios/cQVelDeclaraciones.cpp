/*
 * Answers requests about a declarant's list of declarations by filling the search or data fields
 * of a cQVT02 row and letting that row run the query or the write. The row works while an
 * OperacionBD on the user database is held, and the writes add a Transaccion on its connection,
 * confirmed as the last step. Incoming Variant records become rows before the database is opened,
 * so a value that cannot be converted stops a save with nothing written. Failures are rethrown
 * under the method's name, except that the two deletions add no label of their own.
 */
#include "cQVelDeclaraciones.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT02.h"
#include "Trimestre.h"
#include "cQVDeclaraciones.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVelDeclaraciones);

using Comun::Variant;

namespace {

// A list row from a FilaRelDeclaracion073, converted before anything is written.
cQVT02 FilaRelacion(const Variant& registro) {
    // From index 0 the record holds the declarant's key, the year, the period and the permit
    // number. The period is taken as it comes, without the Trimestre conversion that FilaBuscada
    // applies.
    cQVT02 fila;
    fila.datT02_CSDE(registro(0).CLng());
    fila.datT02_EJERCICIO(registro(1).CLng());
    fila.datT02_PERIODO(registro(2).CByte());
    fila.datT02_NUMPER(registro(3).CStr());
    return fila;
}

// Both duplicate checks search with this row, so they compare the same four values.
cQVT02 FilaBuscada(std::int32_t csde, std::int16_t ejercicio, std::int16_t periodo, const std::string& permiso) {
    cQVT02 fila;
    fila.datT02_CSDE(csde);
    fila.datT02_EJERCICIO(ejercicio);
    fila.datT02_PERIODO(Trimestre(periodo));
    fila.datT02_NUMPER(permiso);
    return fila;
}

// CargarDec and CargarDecConDetalle differ only in the flag they pass here. There is no catch, so
// a failure gets its label from whichever of the two was called.
Variant DeclaracionesDelPeriodo(std::int32_t csde, std::int16_t ejercicio, std::int16_t periodo, bool conDetalle) {
    OperacionBD operacion(BaseDatos::Usuario);
    cQVT02 fila;
    fila.datT02_CSDE(csde);
    fila.datT02_EJERCICIO(ejercicio);
    fila.datT02_PERIODO(Trimestre(periodo));
    return fila.CargarDec(conDetalle);
}

}  // namespace

// The year arrives here in 32 bits, while DecDuplicadas and CargarDec take it in 16.
std::int32_t cQVelDeclaraciones::NumeroDeclaraciones(const std::int32_t& lngNumSec,
                                                     const std::int32_t& lngEjercicio,
                                                     const std::int16_t& intPeriodo) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT02 fila;
        fila.datT02_EJERCICIO(lngEjercicio);
        fila.datT02_PERIODO(Trimestre(intPeriodo));
        fila.datT02_CSDE(lngNumSec);
        return fila.NumeroDeclaraciones();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.NumeroDeclaraciones ");
    }
}

// Only the declarant's key is set on the row: no year or period is given to narrow the question.
bool cQVelDeclaraciones::TieneDeclaraciones(const std::int32_t& SecDte) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT02 fila;
        fila.datT02_CSDE(SecDte);
        return fila.TieneDeclaraciones();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.TieneDeclaraciones ");
    }
}

// Takes the key of the list row (CSCI), not the declarant's (CSDE); the detail row is deleted by
// that same key. A failure in either deletion leaves before Confirmar is reached.
void cQVelDeclaraciones::EliminarRelDeclaracion(const std::int32_t& lngSecCscI) {
    // The list row and its detail row go together or not at all.
    OperacionBD operacion(BaseDatos::Usuario);
    Transaccion transaccion(operacion.Conexion());
    cQVT02 fila;
    fila.datT02_CSCI(lngSecCscI);
    fila.Borrar();
    cQVDeclaraciones::BorrarDetalle(lngSecCscI);
    transaccion.Confirmar();
}

// The result can be Null. Otherwise its data rows start at 1 in the second dimension and column 0
// holds the list row's key, which is what BorrarRelDeclaraciones relies on.
Variant cQVelDeclaraciones::ObtenerRelDeclaraciones(const std::int32_t& lngNumSec) {
    try {
        cQVT02 fila;
        fila.datT02_CSDE(lngNumSec);
        OperacionBD operacion(BaseDatos::Usuario);
        return fila.ObtenerRelDeclaraciones();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.ObtenerRelDeclaraciones ");
    }
}

// Writes the list row alone; GuardarDeclaracionCompleta is the method that also writes the detail.
std::int32_t cQVelDeclaraciones::GuardarDeclaraciones(const Variant& vBuffer) {
    try {
        cQVT02 fila = FilaRelacion(vBuffer);
        OperacionBD operacion(BaseDatos::Usuario);
        // The largest key is read in the same transaction as the insert.
        Transaccion transaccion(operacion.Conexion());
        const std::int32_t clave = fila.Insertar();
        transaccion.Confirmar();
        // The key is handed out only after Confirmar, so a caller does not receive the key of a
        // row that was not kept.
        return clave;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.GuardarDeclaraciones ");
    }
}

bool cQVelDeclaraciones::DecDuplicadas(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio,
                                       const std::int16_t& intPeriodo, const std::string& strNumPer) {
    try {
        cQVT02 fila = FilaBuscada(lngCSDE, intEjercicio, intPeriodo, strNumPer);
        OperacionBD operacion(BaseDatos::Usuario);
        return fila.DecDuplicadas();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.DecDuplicadas ");
    }
}

bool cQVelDeclaraciones::DecDuplicadasConDetalle(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio,
                                                 const std::int16_t& intPeriodo, const std::string& strNumPer) {
    try {
        cQVT02 fila = FilaBuscada(lngCSDE, intEjercicio, intPeriodo, strNumPer);
        OperacionBD operacion(BaseDatos::Usuario);
        return fila.DecDuplicadasConDetalle();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.DecDuplicadasConDetalle ");
    }
}

// Header and detail are both converted first, so a faulty detail stops the save before a list row
// exists.
std::int32_t cQVelDeclaraciones::GuardarDeclaracionCompleta(const Variant& vCabecera, const Variant& vDetalle) {
    try {
        cQVT02 relacion = FilaRelacion(vCabecera);
        cQVT03 detalle = cQVDeclaraciones::FilaDetalle(vDetalle);
        OperacionBD operacion(BaseDatos::Usuario);
        // Both rows or neither: a crash or a failure between them leaves no
        // list row without its detail. A list row that an earlier run left so
        // is completed rather than doubled.
        Transaccion transaccion(operacion.Conexion());
        // A result of 0 means that no list row is waiting for its detail. If it is 12, Insertar is
        // skipped and the detail is stored under 12; if it is 0, the detail goes under the key
        // that Insertar returns.
        std::int32_t clave = relacion.ClaveSinDetalle();
        if (clave == 0) clave = relacion.Insertar();
        // The detail is tied to its list row by this key, so it has to be set before the detail is
        // inserted.
        detalle.datT03_CSCI(clave);
        detalle.Insertar();
        transaccion.Confirmar();
        return clave;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.GuardarDeclaracionCompleta ");
    }
}

// Each declaration goes in a separate call with its own transaction. With three rows, a failure on
// the second leaves the first deleted and the other two in place.
void cQVelDeclaraciones::BorrarRelDeclaraciones(const std::int32_t& lngSecDte) {
    const Variant lista = ObtenerRelDeclaraciones(lngSecDte);
    if (lista.EsNull()) return;
    // Row 0 is not data: an upper bound of 3 deletes rows 1, 2 and 3, and an upper bound of 0
    // deletes nothing.
    for (int fila = 1; fila <= lista.UBound(2); ++fila) EliminarRelDeclaracion(lista(0, fila).CLng());
}

Variant cQVelDeclaraciones::CargarDec(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                                      const std::int16_t& intPeriodo) {
    try {
        return DeclaracionesDelPeriodo(lngDte, intEjercicio, intPeriodo, false);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.CargarDec ");
    }
}

Variant cQVelDeclaraciones::CargarDecConDetalle(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                                                const std::int16_t& intPeriodo) {
    try {
        return DeclaracionesDelPeriodo(lngDte, intEjercicio, intPeriodo, true);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVelDeclaraciones.CargarDecConDetalle ");
    }
}

}  // namespace Veldat
