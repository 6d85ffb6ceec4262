/*
 * Keeps the census rows of a declarant in T04_CENSO, and also works out a theoretical census from
 * the declarations in T05_DECLARACIONES_73K and T06_MAQUINAS_73K. A census row is found by
 * declarant and permit, so csde_ and numper_ must be set before a single row is read or deleted.
 * The theoretical census is only computed: ordered movements go to ProcesarMovimientos and its two
 * results return to the caller, with nothing written to T04_CENSO.
 */
#include "cQVT04.h"

#include <string>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"
#include "../registro.h"
#include "ProcesarMovimientos.h"
#include "consultas.h"
#include "textos.h"

namespace Veldat {

using Comun::Variant;

VELDAT_CLASE_PUBLICA(cQVT04);

namespace {

cQVConexionDAO& conexion() { return QVGeneral::gConexion(); }

// The two reads and the insert share this list, so its order fixes both the column positions in
// the returned arrays and the order of the values in Insertar.
constexpr const char* kColumnas =
    "T04_CSDE, T04_NUMPER, T04_NUMPUE, T04_NUMREG, T04_NOMMOD, T04_SERIE, T04_FECPER, T04_INIF, T04_INOMBRE, "
    "T04_IDIRLOC, T04_INUMLOC, T04_INOMLOC, T04_INOMMUN, T04_ICODPOS, T04_INOMPRO";

// Declarations not after the exercise and quarter asked for, each with its
// machines (or one row without them), in time, key and permit order.
constexpr const char* kMovimientos =
    "SELECT T05_CSCD, T06_CSMA, T05_EJERCICIO, T05_PERIODO, T05_CTADOM, T05_TIPOMOV, T06_NUMPER, T06_ALTABAJA "
    "FROM T05_DECLARACIONES_73K LEFT JOIN T06_MAQUINAS_73K ON T05_CSCD = T06_CSCD "
    "WHERE T05_CSDE = ? AND (T05_EJERCICIO < ? OR (T05_EJERCICIO = ? AND T05_PERIODO <= ?)) "
    "ORDER BY T05_EJERCICIO, T05_PERIODO, T05_CSCD, T06_NUMPER";

}  // namespace

void cQVT04::datT04_NUMREG(const std::string& valor) { numreg_ = Recortar(valor); }
void cQVT04::datT04_NOMMOD(const std::string& valor) { nommod_ = Recortar(valor); }
void cQVT04::datT04_SERIE(const std::string& valor) { serie_ = Recortar(valor); }
void cQVT04::datT04_INIF(const std::string& valor) { inif_ = Recortar(valor); }
// Unlike the other texts set here, the name keeps its outer blanks; one made of blanks alone
// becomes empty.
void cQVT04::datT04_INOMBRE(const std::string& valor) { inombre_ = SoloBlancos(valor) ? std::string() : valor; }
void cQVT04::datT04_IDIRLOC(const std::string& valor) { idirloc_ = Recortar(valor); }
void cQVT04::datT04_INOMLOC(const std::string& valor) { inomloc_ = Recortar(valor); }
void cQVT04::datT04_INOMMUN(const std::string& valor) { inommun_ = Recortar(valor); }
void cQVT04::datT04_INOMPRO(const std::string& valor) { inompro_ = Recortar(valor); }

Variant cQVT04::ObtenerListaCenso() {
    try {
        // There is no ORDER BY, so callers cannot count on any order of the rows.
        return ConsultaArreglo(std::string("SELECT ") + kColumnas + " FROM T04_CENSO WHERE T04_CSDE = ?", {csde_},
                               QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT04.ObtenerListaCenso ");
    }
}

void cQVT04::ObtenerListaIncidencias(const std::int32_t& lngEjercicio, const std::int16_t& intPeriodo,
                                     Variant& vBufferIncidencias, Variant& vBuffercenso) {
    try {
        // The exercise is bound twice, once for earlier years and once for the year itself. Asked
        // for 2004 and quarter 2, the query takes all of 2003 and quarters 1 and 2 of 2004, but
        // not quarter 3. Without any such declaration the result is Null, and it is passed on as
        // it is.
        Variant movimientos = ConsultaArreglo(kMovimientos, {csde_, lngEjercicio, lngEjercicio, intPeriodo},
                                              QVGeneral::kTabla);
        CensoTeoricoCalculado calculado = ProcesarMovimientos(movimientos);
        // The caller's buffers are assigned after the query and the calculation have ended, so an
        // error in either leaves both as they were.
        vBufferIncidencias = std::move(calculado.incidencias);
        vBuffercenso = std::move(calculado.censo);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT04.ObtenerListaIncidencias ");
    }
}

std::int32_t cQVT04::Insertar() {
    // Fifteen values follow kColumnas, and the declarant is bound once more for the condition in
    // kSiDeclaranteGuardado.
    EscribirFila(std::string("INSERT INTO T04_CENSO (") + kColumnas +
                     ") SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?" + kSiDeclaranteGuardado,
                 {csde_, numper_, numpue_, numreg_, nommod_, serie_, fecper_, inif_, inombre_, idirloc_, inumloc_,
                  inomloc_, inommun_, icodpos_, inompro_, csde_});
    return 0;
}

// The row is searched by its old permit while numper_ holds the new one, which lets a permit be
// changed: with strOrgNumPer "A1" and numper_ "A2", row A1 becomes A2. For an unchanged permit
// both must be equal. The declarant serves only to find the row.
bool cQVT04::Modificar(const std::string& strOrgNumPer) {
    EscribirFila(
        "UPDATE T04_CENSO SET T04_NUMPER = ?, T04_NUMPUE = ?, T04_NUMREG = ?, T04_NOMMOD = ?, T04_SERIE = ?, "
        "T04_FECPER = ?, T04_INIF = ?, T04_INOMBRE = ?, T04_IDIRLOC = ?, T04_INUMLOC = ?, T04_INOMLOC = ?, "
        "T04_INOMMUN = ?, T04_ICODPOS = ?, T04_INOMPRO = ? WHERE T04_CSDE = ? AND T04_NUMPER = ?",
        {numper_, numpue_, numreg_, nommod_, serie_, fecper_, inif_, inombre_, idirloc_, inumloc_, inomloc_,
         inommun_, icodpos_, inompro_, csde_, strOrgNumPer});
    return true;
}

Variant cQVT04::ObtenerRegCenso() {
    try {
        return ConsultaArreglo(
            std::string("SELECT ") + kColumnas + " FROM T04_CENSO WHERE T04_CSDE = ? AND T04_NUMPER = ?",
            {csde_, numper_}, QVGeneral::kUnRegistro);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT04.ObtenerRegCenso ");
    }
}

bool cQVT04::EliminarRegCenso() {
    conexion().execute("DELETE FROM T04_CENSO WHERE T04_CSDE = ? AND T04_NUMPER = ?", {csde_, numper_});
    return true;
}

// Ignores numper_ and empties the declarant's whole census, where EliminarRegCenso takes out one
// permit.
bool cQVT04::EliminarCenso() {
    conexion().execute("DELETE FROM T04_CENSO WHERE T04_CSDE = ?", {csde_});
    return true;
}

std::int32_t cQVT04::NumeroDeRegCenso() {
    try {
        return ConsultaEntera("SELECT COUNT(*) FROM T04_CENSO WHERE T04_CSDE = ?", {csde_});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT04.NumeroDeRegCenso ");
    }
}

}  // namespace Veldat
