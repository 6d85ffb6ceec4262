/*
 * Reads and writes the list rows of T02_RelacionDeclaraciones, and looks into T03_DECLARACIONES to
 * tell which of them have their detail row. The setters fill the members and the statements bind
 * them in placeholder order, so a caller sets what a query uses before calling it. Two shared SQL
 * fragments keep the duplicate tests and the search for rows without detail on the same definition
 * of "same declaration".
 */
#include "cQVT02.h"

#include <string>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"
#include "consultas.h"

namespace Veldat {

using Comun::Variant;

Variant cQVT02::ObtenerRelDeclaraciones() {
    try {
        return ConsultaArreglo(
            "SELECT T02_CSCI, T02_EJERCICIO, T02_PERIODO, T02_NUMPER, T03_CUOTA, T03_RECARGO, T03_TOTALING "
            "FROM T02_RelacionDeclaraciones LEFT JOIN T03_DECLARACIONES ON T02_CSCI = T03_CSCI "
            "WHERE T02_CSDE = ? ORDER BY T02_EJERCICIO, T02_PERIODO, T02_NUMPER, T02_CSCI",
            {csde_}, QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT02.ObtenerRelDeclaraciones ");
    }
}

std::int32_t cQVT02::NumeroDeclaraciones() {
    try {
        // An object whose exercise was not set still holds 0, so setting the declarant alone gives
        // its total; with 0 the quarter is ignored even if it was set.
        if (ejercicio_ == 0)
            return ConsultaEntera("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?", {csde_});
        return ConsultaEntera(
            "SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ? AND T02_EJERCICIO = ? AND "
            "T02_PERIODO = ?",
            {csde_, ejercicio_, periodo_});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT02.NumeroDeclaraciones ");
    }
}

namespace {

// The rows of one declarant, exercise, quarter and permit; the permit
// compares as the column does, without regard to case.
constexpr const char* kT02MismaDeclaracion =
    "T02_CSDE = ? AND T02_EJERCICIO = ? AND T02_PERIODO = ? AND T02_NUMPER = ?";
// Correlated with the T02_CSCI of the outer query, so it fits only statements that read
// T02_RelacionDeclaraciones. It has no placeholder, and adding it leaves the list of values as it
// was.
constexpr const char* kT02ConDetalle = "EXISTS (SELECT 1 FROM T03_DECLARACIONES WHERE T03_CSCI = T02_CSCI)";

}  // namespace

// The object's own key takes no part, so a declaration that is already stored counts as its own
// duplicate.
bool cQVT02::DecDuplicadas() {
    return ConsultaEntera(std::string("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE ") + kT02MismaDeclaracion,
                          {csde_, ejercicio_, periodo_, numper_}) > 0;
}

bool cQVT02::DecDuplicadasConDetalle() {
    return ConsultaEntera(std::string("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE ") + kT02MismaDeclaracion +
                              " AND " + kT02ConDetalle,
                          {csde_, ejercicio_, periodo_, numper_}) > 0;
}

std::int32_t cQVT02::ClaveSinDetalle() {
    // MIN over no rows gives NULL, which IFNULL turns into 0. With rows 9, 12 and 15 alike and
    // only 9 having detail, the answer is 12.
    return ConsultaEntera(std::string("SELECT IFNULL(MIN(T02_CSCI), 0) FROM T02_RelacionDeclaraciones WHERE ") +
                              kT02MismaDeclaracion + " AND NOT " + kT02ConDetalle,
                          {csde_, ejercicio_, periodo_, numper_});
}

std::int32_t cQVT02::Insertar() {
    // Four values fill the columns and the fifth, the declarant again, goes to the condition in
    // kSiDeclaranteGuardado.
    EscribirFila(std::string("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, "
                             "T02_NUMPER) SELECT ?, ?, ?, ?") +
                     kSiDeclaranteGuardado,
                 {csde_, ejercicio_, periodo_, numper_, csde_});
    // Taking the highest key as the new one relies on keys growing and on no other insert coming
    // in between.
    return ConsultaEntera("SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones");
}

bool cQVT02::Borrar() {
    QVGeneral::gConexion().execute("DELETE FROM T02_RelacionDeclaraciones WHERE T02_CSCI = ?", {csci_});
    // A constant, whether or not a row matched: it does not report a failure.
    return false;
}

bool cQVT02::TieneDeclaraciones() {
    try {
        return ConsultaEntera("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?", {csde_}) > 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT02.TieneDeclaraciones ");
    }
}

Variant cQVT02::CargarDec(bool conDetalle) {
    try {
        return ConsultaArreglo(
            std::string("SELECT T02_CSCI, T02_NUMPER FROM T02_RelacionDeclaraciones "
                        "WHERE T02_CSDE = ? AND T02_EJERCICIO = ? AND T02_PERIODO = ? ") +
                (conDetalle ? std::string("AND ") + kT02ConDetalle : std::string()) + " ORDER BY T02_NUMPER, T02_CSCI",
            {csde_, ejercicio_, periodo_}, QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT02.CargarDec ");
    }
}

}  // namespace Veldat
