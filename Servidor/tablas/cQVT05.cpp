/*
 * Keeps the declarations of T05_DECLARACIONES_73K, whose machines are rows of T06_MAQUINAS_73K
 * handled by cQVT06. Statements on one declaration use cscd_, while lists, counts and the deletion
 * of everything go by the declarant in csde_. The stored machine count is a derived value, so
 * ActNoMaquinas has to run after machines are added or removed.
 */
#include "cQVT05.h"

#include <string>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"
#include "../registro.h"
#include "consultas.h"
#include "cQVT06.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVT05);

using Comun::Variant;

Variant cQVT05::ObtenerDeclaraciones() {
    try {
        return ConsultaArreglo(
            "SELECT T05_CSCD, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_CTADOM, T05_TOTMAQ "
            "FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ? ORDER BY T05_EJERCICIO, T05_PERIODO, T05_CSCD",
            {csde_}, QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT05.ObtenerDeclaraciones ");
    }
}

std::int32_t cQVT05::NumeroDeDeclaraciones_73K() {
    try {
        // Exercise 0 is also the initial value, so an object with just its declarant set gets the
        // full total.
        if (ejercicio_ == 0)
            return ConsultaEntera("SELECT COUNT(*) FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?", {csde_});
        return ConsultaEntera(
            "SELECT COUNT(*) FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ? AND T05_EJERCICIO = ? AND "
            "T05_PERIODO = ?",
            {csde_, ejercicio_, periodo_});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT05.NumeroDeDeclaraciones_73K ");
    }
}

std::int32_t cQVT05::Insertar() {
    // Six column values, then the declarant again for the condition in kSiDeclaranteGuardado. The
    // machine count is written as it was set, not counted.
    EscribirFila(std::string("INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, "
                             "T05_TIPOMOV, T05_CTADOM, T05_TOTMAQ) SELECT ?, ?, ?, ?, ?, ?") +
                     kSiDeclaranteGuardado,
                 {csde_, ejercicio_, periodo_, tipomov_, ctadom_, totmaq_, csde_});
    // Counts on growing keys and on no other insert in between.
    return ConsultaEntera("SELECT MAX(T05_CSCD) FROM T05_DECLARACIONES_73K");
}

// Leaves the declarant and the machine count out of the update: a change to totmaq_ is not stored
// from here.
Variant cQVT05::Modificar() {
    EscribirFila(
        "UPDATE T05_DECLARACIONES_73K SET T05_EJERCICIO = ?, T05_PERIODO = ?, T05_TIPOMOV = ?, T05_CTADOM = ? "
        "WHERE T05_CSCD = ?",
        {ejercicio_, periodo_, tipomov_, ctadom_, cscd_});
    return true;
}

bool cQVT05::ActNoMaquinas() {
    // The key is bound twice, for the count and for the row to update. A declaration without
    // machines gets 0. The totmaq_ member keeps its old value.
    QVGeneral::gConexion().execute(
        "UPDATE T05_DECLARACIONES_73K SET T05_TOTMAQ = "
        "(SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSCD = ?) WHERE T05_CSCD = ?",
        {cscd_, cscd_});
    return false;
}

// The statement names only the declaration row; the machines have their own deletion in
// cQVT06::BorrarTodas.
bool cQVT05::Borrar() {
    QVGeneral::gConexion().execute("DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSCD = ?", {cscd_});
    return false;
}

bool cQVT05::Borrar_Decl_Dte() {
    // The keys are read first, since once the declarations are gone nothing would link the
    // declarant to its machines.
    const Variant claves = ConsultaArreglo("SELECT T05_CSCD FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?",
                                           {csde_}, QVGeneral::kUnaColumna);
    // Without declarations the result is Null and has no bounds to loop over.
    if (!claves.EsNull()) {
        cQVT06 maquinas;
        for (int i = claves.LBound(); i <= claves.UBound(); ++i) {
            maquinas.datT06_CSCD(claves(i).CLng());
            maquinas.BorrarTodas();
        }
    }
    QVGeneral::gConexion().execute("DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?", {csde_});
    return false;
}

}  // namespace Veldat
