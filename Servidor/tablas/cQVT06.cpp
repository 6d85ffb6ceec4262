/*
 * Keeps the machines of each form-73K declaration in T06_MAQUINAS_73K. A machine has its own key,
 * csma_, and belongs to the declaration in cscd_; single-row changes go by the first, while lists
 * and bulk changes go by the second. None of these methods touches the machine count stored with
 * the declaration, so cQVT05::ActNoMaquinas must follow an insertion or a deletion.
 */
#include "cQVT06.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"
#include "../registro.h"
#include "consultas.h"
#include "textos.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVT06);

using Comun::Variant;

void cQVT06::datT06_NUMPER(const std::string& valor) { numper_ = SoloBlancos(valor) ? std::string() : valor; }

// A blank mark is stored as one blank, the same value that BorrarAltaBaja writes, so both ways of
// having no mark look alike.
void cQVT06::datT06_ALTABAJA(const std::string& valor) { altabaja_ = SoloBlancos(valor) ? std::string(" ") : valor; }

Variant cQVT06::ObtenerMaquinas_73K() {
    try {
        return ConsultaArreglo(
            "SELECT T06_CSMA, T06_CSCD, T06_NUMPER, T06_ALTABAJA FROM T06_MAQUINAS_73K WHERE T06_CSCD = ? "
            "ORDER BY T06_NUMPER, T06_CSMA",
            {cscd_}, QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT06.ObtenerMaquinas_73K ");
    }
}

std::int32_t cQVT06::Insertar() {
    // Only while its declaration is stored.
    EscribirFila(
        "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) SELECT ?, ?, ? "
        "WHERE EXISTS (SELECT 1 FROM T05_DECLARACIONES_73K WHERE T05_CSCD = ?)",
        {cscd_, numper_, altabaja_, cscd_});
    // The highest key is the new row's as long as keys grow and no other insert comes between.
    return ConsultaEntera("SELECT MAX(T06_CSMA) FROM T06_MAQUINAS_73K");
}

// The declaration is not among the columns set, so a machine stays in the one where it was
// inserted.
bool cQVT06::Modificar() {
    EscribirFila("UPDATE T06_MAQUINAS_73K SET T06_NUMPER = ?, T06_ALTABAJA = ? WHERE T06_CSMA = ?",
                 {numper_, altabaja_, csma_});
    return true;
}

// Works on the argument, which is matched with T06_CSCD, and not on cscd_.
std::int32_t cQVT06::NumeroMaquinas(const std::int32_t& lngCSCI) {
    try {
        return ConsultaEntera("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSCD = ?", {lngCSCI});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT06.NumeroMaquinas ");
    }
}

bool cQVT06::Borrar() {
    // Only within its declaration, the one whose count is then taken again.
    QVGeneral::gConexion().execute("DELETE FROM T06_MAQUINAS_73K WHERE T06_CSMA = ? AND T06_CSCD = ?", {csma_, cscd_});
    return false;
}

bool cQVT06::BorrarTodas() {
    QVGeneral::gConexion().execute("DELETE FROM T06_MAQUINAS_73K WHERE T06_CSCD = ?", {cscd_});
    return false;
}

// Blanks the mark of every machine in the declaration; the rows themselves stay, so the machine
// count does not change.
bool cQVT06::BorrarAltaBaja() {
    QVGeneral::gConexion().execute("UPDATE T06_MAQUINAS_73K SET T06_ALTABAJA = ' ' WHERE T06_CSCD = ?", {cscd_});
    return false;
}

std::int32_t cQVT06::MaquinaRepetida() {
    try {
        // Leaving out csma_ keeps a stored machine from counting as its own repeat. If rows 7 and
        // 9 have the same permit, asking with csma_ 7 gives 1; a key that no row has gives 2.
        return ConsultaEntera(
            "SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_CSCD = ? AND T06_NUMPER = ? AND T06_CSMA <> ?",
            {cscd_, numper_, csma_});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT06.MaquinaRepetida ");
    }
}

}  // namespace Veldat
