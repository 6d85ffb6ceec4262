/*
 * Stores, finds and lists the declarants of T01_DECLARANTES over the shared connection of
 * QVGeneral, which must already have its database open. The datT01_ fields serve as both input and
 * output: a caller fills the key, the NIF or the whole row before a call, and Seleccionar
 * overwrites them with the row it finds. NIF searches first reduce the NIF to its one form and
 * leave the matching of stored spellings to PrimeraConNif.
 */
#include "cQVT01.h"

#include <ranges>
#include <string>

#include "../../Comun/error_ejecucion.h"
#include "../../Comun/nif.h"
#include "../conexion/QVGeneral.h"
#include "BusquedaNif.h"
#include "Contador16.h"
#include "ListaJson.h"
#include "consultas.h"

namespace Veldat {

using Comun::Variant;

namespace {

cQVConexionDAO& conexion() { return QVGeneral::gConexion(); }

// The 17 columns other than the key, in the order of columnasSinClave().
constexpr const char* kInsertar =
    "INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_NIF, T01_NOMBRE, T01_EMPOPE, T01_SIGLAS, T01_VIAPUB, "
    "T01_NUMERO, T01_LETRA, T01_ESCALE, T01_PISO, T01_MANO, T01_CODPRO, T01_CODPOS, T01_CODMUN, T01_NOMMUN, "
    "T01_TELEPRE, T01_TELENUM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// Has the same 17 columns in the same order as kInsertar, with the key as the eighteenth
// parameter.
constexpr const char* kModificar =
    "UPDATE T01_DECLARANTES SET T01_TIPEMP = ?, T01_NIF = ?, T01_NOMBRE = ?, T01_EMPOPE = ?, T01_SIGLAS = ?, "
    "T01_VIAPUB = ?, T01_NUMERO = ?, T01_LETRA = ?, T01_ESCALE = ?, T01_PISO = ?, T01_MANO = ?, T01_CODPRO = ?, "
    "T01_CODPOS = ?, T01_CODMUN = ?, T01_NOMMUN = ?, T01_TELEPRE = ?, T01_TELENUM = ? WHERE T01_CSDE = ?";
// The columns of ListaDeclarantesSeleccionados: all but the letter.
constexpr const char* kSeleccionados =
    "SELECT T01_CSDE, T01_NIF, T01_EMPOPE, T01_TIPEMP, T01_NOMBRE, T01_SIGLAS, T01_VIAPUB, T01_NUMERO, "
    "T01_ESCALE, T01_PISO, T01_MANO, T01_CODPRO, T01_CODPOS, T01_CODMUN, T01_NOMMUN, T01_TELEPRE, T01_TELENUM "
    "FROM T01_DECLARANTES WHERE T01_CSDE IN (SELECT value FROM json_each(?))";
// Must equal the number of columns in kSeleccionados, as it sizes the result and bounds the loop
// that copies the fields.
constexpr int kColumnasSeleccionados = 17;

}  // namespace

// Values are bound by position: moving one here without changing both kInsertar and kModificar
// would write it into another column.
std::vector<Variant> cQVT01::columnasSinClave() const {
    return {datT01_TIPEMP, datT01_NIF,    datT01_NOMBRE, datT01_EMPOPE, datT01_SIGLAS, datT01_VIAPUB,
            datT01_NUMERO, datT01_LETRA,  datT01_ESCALE, datT01_PISO,   datT01_MANO,   datT01_CODPRO,
            datT01_CODPOS, datT01_CODMUN, datT01_NOMMUN, datT01_TELEPRE, datT01_TELENUM};
}

// The key is read back as the table's largest, in a second statement. A transaction around both
// keeps another connection's insert from coming between them.
std::int32_t cQVT01::Insertar() {
    conexion().execute(kInsertar, columnasSinClave());
    return ConsultaEntera("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES");
}

// True does not tell whether a row had that key; a failure shows only as an exception.
bool cQVT01::Borrar() {
    conexion().execute("DELETE FROM T01_DECLARANTES WHERE T01_CSDE = ?", {datT01_CSDE});
    return true;
}

bool cQVT01::Modificar() {
    auto parametros = columnasSinClave();
    // The key goes last because the WHERE clause closes kModificar.
    parametros.emplace_back(datT01_CSDE);
    EscribirFila(kModificar, parametros);
    return true;
}

bool cQVT01::Seleccionar() {
    Recordset rs = conexion().openRecordset("SELECT * FROM T01_DECLARANTES WHERE T01_CSDE = ?", {datT01_CSDE});
    const bool hallada = !rs.EOF_();
    // Without a row the fields keep their earlier values, so the caller has to look at the result
    // before using them.
    if (hallada) {
        datT01_CSDE = rs.Fields("T01_CSDE").CLng();
        datT01_TIPEMP = rs.Fields("T01_TIPEMP").CStr();
        datT01_EMPOPE = rs.Fields("T01_EMPOPE").CStr();
        datT01_NIF = rs.Fields("T01_NIF").CStr();
        datT01_NOMBRE = rs.Fields("T01_NOMBRE").CStr();
        datT01_SIGLAS = rs.Fields("T01_SIGLAS").CStr();
        datT01_VIAPUB = rs.Fields("T01_VIAPUB").CStr();
        datT01_NUMERO = rs.Fields("T01_NUMERO").CLng();
        datT01_ESCALE = rs.Fields("T01_ESCALE").CStr();
        datT01_LETRA = rs.Fields("T01_LETRA").CStr();
        datT01_PISO = rs.Fields("T01_PISO").CStr();
        datT01_MANO = rs.Fields("T01_MANO").CStr();
        datT01_CODPRO = rs.Fields("T01_CODPRO").CByte();
        datT01_CODMUN = rs.Fields("T01_CODMUN").CByte();
        datT01_CODPOS = rs.Fields("T01_CODPOS").CLng();
        datT01_NOMMUN = rs.Fields("T01_NOMMUN").CStr();
        datT01_TELEPRE = rs.Fields("T01_TELEPRE").CInt();
        datT01_TELENUM = rs.Fields("T01_TELENUM").CLng();
    }
    rs.Close();
    return hallada;
}

Variant cQVT01::ObtenerDeclarantes() {
    try {
        // Every row, in a list sized once.
        return ConsultaArreglo(
            "SELECT T01_CSDE, T01_NIF, T01_NOMBRE, T01_NOMMUN, T01_CODPRO FROM T01_DECLARANTES ORDER BY T01_NIF", {},
            QVGeneral::kTabla, static_cast<std::size_t>(DeclarantesPrevistos()));
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT01.ObtenerDeclarantes ");
    }
}

std::int32_t cQVT01::NumeroDeclarantes() { return ConsultaEntera("SELECT COUNT(*) FROM T01_DECLARANTES"); }

// Estimates the number of rows from the span of the keys, with no count of the table. Keys 5, 6
// and 9 give 9 - 5 + 1 = 5 for three rows, so deleted keys can only make it too high. An empty
// table gives 0 through IFNULL, and the result stops at 131072.
std::int32_t cQVT01::DeclarantesPrevistos() {
    // The lists of 100,000 declarants, and room for keys deleted among them.
    constexpr std::int32_t kFilasReservadasMaximas = 1 << 17;
    // Each of MAX and MIN alone is one step down the key's tree.
    return ConsultaEntera(
        "SELECT MIN(IFNULL((SELECT MAX(T01_CSDE) FROM T01_DECLARANTES) - "
        "(SELECT MIN(T01_CSDE) FROM T01_DECLARANTES) + 1, 0), ?)",
        {kFilasReservadasMaximas});
}

std::int32_t cQVT01::ExisteNif() {
    const std::string forma = Comun::FormaNif(datT01_NIF);
    // A NIF whose form is empty counts as not found, without a search.
    if (forma.empty()) return 0;
    return PrimeraConNif(forma, "", {});
}

std::int32_t cQVT01::ExisteNifDeTipo() {
    const std::string forma = Comun::FormaNif(datT01_NIF);
    if (forma.empty()) return 0;
    // The type is bound after the NIF values, so the condition has to follow them in the SQL text.
    return PrimeraConNif(forma, " AND d.T01_TIPEMP = ?", {datT01_TIPEMP});
}

// Rows come in the order the query yields them, not that of claves. A repeated key gives one row
// and an unknown key none, so the result may be shorter than the request.
Variant cQVT01::ObtenerSeleccionados(const Variant& claves) {
    try {
        // The keys travel as one parameter, a JSON array of numbers, however many they are.
        const int ultima = claves.UBound(1);
        // Called only for its overflow error: 40000 keys fail here, before the query is built.
        Contador16(static_cast<std::size_t>(ultima + 1));
        // Keys are read from index 0: with an upper bound of 2 and the keys 4, 7 and 9, the
        // parameter is [4,7,9].
        const std::string lista =
            ListaJson(std::views::iota(0, ultima + 1) | std::views::transform([&](int i) { return claves(i).CLng(); }));

        Recordset rs = conexion().openRecordset(kSeleccionados, {lista});
        const std::int16_t filas = Contador16(static_cast<std::size_t>(rs.RecordCount()));
        // Three rows found give rows 0 to 2. With none found the array still has row 0, which
        // stays unfilled.
        Variant resultado = Variant::Arreglo(0, kColumnasSeleccionados - 1, 0, filas > 0 ? filas - 1 : 0);
        for (int fila = 0; !rs.EOF_(); ++fila, rs.MoveNext())
            for (int j = 0; j < kColumnasSeleccionados; ++j) resultado(j, fila) = rs.Fields(j);
        rs.Close();
        return resultado;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT01.ObtenerSeleccionados ");
    }
}

// No declarant is left out of the count, so one that is already stored with this value counts as
// well.
bool cQVT01::EmpOpeRepetida(const std::string& strEmpOpe) {
    try {
        return ConsultaEntera("SELECT COUNT(*) FROM T01_DECLARANTES WHERE T01_EMPOPE = ?", {strEmpOpe}) >= 1;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT01.EmpOpeRepetida ");
    }
}

// Leaves out the row with the object's own key, so a stored declarant is not reported as a
// repetition of itself.
bool cQVT01::TipoEmpRep() {
    try {
        return PrimeraConNif(Comun::FormaNif(datT01_NIF), " AND d.T01_TIPEMP = ? AND d.T01_CSDE <> ?",
                             {datT01_TIPEMP, datT01_CSDE}) != 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVT01.TipoEmpRep ");
    }
}

}  // namespace Veldat
