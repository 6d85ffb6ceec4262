/*
 * Serves the census operations by filling a cQVT04 with the key or the row received, opening an
 * OperacionBD on the user database and calling the matching method of the table object. The object
 * is given no connection, so the operation has to be in scope before that call and until it ends.
 * Apart from GuardarRegCenso, the methods catch any failure and raise it again with their own name
 * as its label.
 */
#include "cQVCenso.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT04.h"

namespace Veldat {

using Comun::Variant;

VELDAT_CLASE_PUBLICA(cQVCenso);

namespace {

// Elements 0 to 14 of FilaRegCenso, in the column order of the census table.
void CopiarFila(const Variant& fila, cQVT04& censo) {
    // Each element is converted to the type of its column here, so a value that cannot be
    // converted fails before anything is written.
    censo.datT04_CSDE(fila(0).CLng());
    censo.datT04_NUMPER(fila(1).CStr());
    censo.datT04_NUMPUE(fila(2).CLng());
    censo.datT04_NUMREG(fila(3).CStr());
    censo.datT04_NOMMOD(fila(4).CStr());
    censo.datT04_SERIE(fila(5).CStr());
    censo.datT04_FECPER(fila(6).CLng());
    censo.datT04_INIF(fila(7).CStr());
    censo.datT04_INOMBRE(fila(8).CStr());
    censo.datT04_IDIRLOC(fila(9).CStr());
    censo.datT04_INUMLOC(fila(10).CLng());
    censo.datT04_INOMLOC(fila(11).CStr());
    censo.datT04_INOMMUN(fila(12).CStr());
    censo.datT04_ICODPOS(fila(13).CLng());
    censo.datT04_INOMPRO(fila(14).CStr());
}

}  // namespace

Variant cQVCenso::ObtenerListaCenso(const std::int32_t& lngNumDte) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngNumDte);
        OperacionBD operacion(BaseDatos::Usuario);
        return censo.ObtenerListaCenso();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.ObtenerListaCenso ");
    }
}

Variant cQVCenso::ObtenerListaCensoTeorico(const std::int32_t& lngNumDte, const std::int32_t& lngEjercicio,
                                           const std::int16_t& intPeriodo, Variant& vBufferIncidencias,
                                           Variant& vBuffercenso) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngNumDte);
        OperacionBD operacion(BaseDatos::Usuario);
        // The results travel back through the two buffers passed by reference; the returned
        // Variant is empty.
        censo.ObtenerListaIncidencias(lngEjercicio, intPeriodo, vBufferIncidencias, vBuffercenso);
        return {};
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.ObtenerListaCensoTeorico ");
    }
}

std::int32_t cQVCenso::GuardarRegCenso(const Variant& vBufferResultado, const bool& blnNueva) {
    cQVT04 censo;
    // The buffer is unpacked before the database is opened, so bad input costs no connection.
    // Errors from this method reach the caller without a label.
    CopiarFila(vBufferResultado, censo);
    // Element 15 holds the NUMPER under which the row was stored, needed because element 1 may
    // carry a new one. It is read only for a change, so the buffer of a new row can end at element
    // 14.
    const std::string numperOriginal = blnNueva ? std::string() : vBufferResultado(15).CStr();
    OperacionBD operacion(BaseDatos::Usuario);
    if (blnNueva)
        censo.Insertar();
    else
        censo.Modificar(numperOriginal);
    return 0;
}

Variant cQVCenso::ObtenerRegCenso(const std::int32_t& lngNumDte, const std::string& strNumPer) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngNumDte);
        censo.datT04_NUMPER(strNumPer);
        OperacionBD operacion(BaseDatos::Usuario);
        return censo.ObtenerRegCenso();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.ObtenerRegCenso ");
    }
}

void cQVCenso::EliminarRegCenso(const std::int32_t& lngDte, const std::string& strNumPer) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngDte);
        // Declarant and NUMPER together pick the one row to delete; EliminarCenso sets just the
        // declarant.
        censo.datT04_NUMPER(strNumPer);
        OperacionBD operacion(BaseDatos::Usuario);
        censo.EliminarRegCenso();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.EliminarRegCenso ");
    }
}

void cQVCenso::EliminarCenso(const std::int32_t& lngDte) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngDte);
        OperacionBD operacion(BaseDatos::Usuario);
        censo.EliminarCenso();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.EliminarCenso ");
    }
}

std::int32_t cQVCenso::NumeroDeRegCenso(const std::int32_t& lngDte) {
    try {
        cQVT04 censo;
        censo.datT04_CSDE(lngDte);
        OperacionBD operacion(BaseDatos::Usuario);
        return censo.NumeroDeRegCenso();
    } catch (...) {
        // The rethrow does not return, which is why no value follows it.
        Comun::RelanzarConEtiqueta("cQVCenso.NumeroDeRegCenso ");
    }
}

}  // namespace Veldat
