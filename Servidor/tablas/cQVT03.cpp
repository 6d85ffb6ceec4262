/*
 * Stores, rewrites, reads and deletes the detail row of a declaration in T03_DECLARACIONES. The
 * row shares its key with the list row in T02_RelacionDeclaraciones, which has to be inserted
 * first to supply that key. Setters clean the texts as they arrive, and columnasTrasLaClave then
 * lays the members out once for both the insert and the update. The order of that list must match
 * the column order in both statements.
 */
#include "cQVT03.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"
#include "consultas.h"
#include "textos.h"

namespace Veldat {

using Comun::Variant;

void cQVT03::datT03_NUMREG(const std::string& valor) { numreg_ = Recortar(valor); }
void cQVT03::datT03_NOMMOD(const std::string& valor) { nommod_ = Recortar(valor); }
void cQVT03::datT03_SERIE(const std::string& valor) { serie_ = Recortar(valor); }
void cQVT03::datT03_INIF(const std::string& valor) { inif_ = Recortar(valor); }
// Inner text with outer blanks is kept whole; a name of blanks alone becomes the empty string, so
// "   " and "" are stored alike.
void cQVT03::datT03_INOMBRE(const std::string& valor) { inombre_ = SoloBlancos(valor) ? std::string() : valor; }
void cQVT03::datT03_IDIRLOC(const std::string& valor) { idirloc_ = Recortar(valor); }
void cQVT03::datT03_INOMLOC(const std::string& valor) { inomloc_ = Recortar(valor); }
void cQVT03::datT03_INOMMUN(const std::string& valor) { inommun_ = Recortar(valor); }
void cQVT03::datT03_INOMPRO(const std::string& valor) { inompro_ = Recortar(valor); }

// The values are bound by position: moving, adding or dropping one here means the same change in
// the SQL of Insertar and Modificar, or values land in the wrong columns.
std::vector<Variant> cQVT03::columnasTrasLaClave() const {
    return {numreg_,  nommod_,  numpue_, serie_,  fecper_, inif_,   inombre_,  idirloc_, inumloc_,
            inomloc_, inommun_, icodpos_, inompro_, tanual_, ranual_, cuota_, recargo_, totaling_};
}

std::int32_t cQVT03::Insertar() {
    // The key goes in twice, first as the T03_CSCI column and last for the EXISTS condition: 1 +
    // 18 + 1 = 20 values for 20 placeholders.
    std::vector<Variant> valores{csci_};
    const auto resto = columnasTrasLaClave();
    valores.insert(valores.end(), resto.begin(), resto.end());
    valores.emplace_back(csci_);
    // Only while its declaration's list row is stored.
    EscribirFila(
        "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG, T03_NOMMOD, T03_NUMPUE, T03_SERIE, T03_FECPER, "
        "T03_INIF, T03_INOMBRE, T03_IDIRLOC, T03_INUMLOC, T03_INOMLOC, T03_INOMMUN, T03_ICODPOS, T03_INOMPRO, "
        "T03_TANUAL, T03_RANUAL, T03_CUOTA, T03_RECARGO, T03_TOTALING) "
        "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? "
        "WHERE EXISTS (SELECT 1 FROM T02_RelacionDeclaraciones WHERE T02_CSCI = ?)",
        valores);
    // No key is generated here, as the caller supplied it in csci_, so there is none to return.
    return 0;
}

bool cQVT03::BorrarDeclaraciones() {
    QVGeneral::gConexion().execute("DELETE FROM T03_DECLARACIONES WHERE T03_CSCI = ?", {csci_});
    return true;
}

bool cQVT03::Modificar() {
    std::vector<Variant> valores = columnasTrasLaClave();
    // The key comes last because the WHERE clause follows the 18 assignments.
    valores.emplace_back(csci_);
    EscribirFila(
        "UPDATE T03_DECLARACIONES SET T03_NUMREG = ?, T03_NOMMOD = ?, T03_NUMPUE = ?, T03_SERIE = ?, "
        "T03_FECPER = ?, T03_INIF = ?, T03_INOMBRE = ?, T03_IDIRLOC = ?, T03_INUMLOC = ?, T03_INOMLOC = ?, "
        "T03_INOMMUN = ?, T03_ICODPOS = ?, T03_INOMPRO = ?, T03_TANUAL = ?, T03_RANUAL = ?, T03_CUOTA = ?, "
        "T03_RECARGO = ?, T03_TOTALING = ? WHERE T03_CSCI = ?",
        valores);
    return true;
}

Variant cQVT03::Seleccionar() {
    // The key is the table's primary key: the query gives one row at most.
    return ConsultaArreglo(
        "SELECT T03_CSCI, T03_NUMREG, T03_NOMMOD, T03_NUMPUE, T03_SERIE, T03_FECPER, T03_INIF, T03_INOMBRE, "
        "T03_IDIRLOC, T03_INUMLOC, T03_INOMLOC, T03_INOMMUN, T03_ICODPOS, T03_INOMPRO, T03_TANUAL, T03_RANUAL, "
        "T03_CUOTA, T03_RECARGO, T03_TOTALING FROM T03_DECLARACIONES WHERE T03_CSCI = ?",
        {csci_}, QVGeneral::kUnRegistro);
}

// Counts by the argument and ignores csci_. As the key is the primary key, the answer is 0 or 1.
std::int32_t cQVT03::NumeroDeclaraciones(const std::int32_t& clave) {
    try {
        return ConsultaEntera("SELECT COUNT(*) FROM T03_DECLARACIONES WHERE T03_CSCI = ?", {clave});
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT03.NumeroDeclaraciones ");
    }
}

}  // namespace Veldat
