/*
 * Reads table definitions from SQLite's own catalogue and rebuilds a table under a new structure.
 * ReconstruirTabla first gathers what dropping the old table would destroy (columns, index and
 * trigger statements, counter), then creates, copies, drops, renames and restores, in that order
 * and inside one transaction. Names are put into statements through Identificador where SQL takes
 * no parameters, and bound as parameters elsewhere.
 */
#include "DefinicionTabla.h"

#include <regex>
#include <strings.h>
#include <vector>

#include "ErrorMotor.h"

namespace Veldat::DefinicionTabla {

using Comun::Variant;

namespace {

// Quotes a name for SQL, doubling inner quotes: a"b becomes "a""b".
std::string Identificador(const std::string& nombre) {
    std::string citado = "\"";
    for (char c : nombre) citado += c == '"' ? std::string("\"\"") : std::string(1, c);
    return citado + "\"";
}

struct Columna {
    std::string nombre;
    bool obligatoria;
    Variant porDefecto;  // SQL text of the default, Null when none
};

// Columns in table order; a table that does not exist gives an empty list, not an error.
std::vector<Columna> Columnas(cQVConexionDAO& conexion, const std::string& tabla) {
    Recordset rs = conexion.openRecordset("SELECT name, \"notnull\", dflt_value FROM pragma_table_info(?)", {tabla});
    std::vector<Columna> columnas;
    for (; !rs.EOF_(); rs.MoveNext())
        columnas.push_back({rs.Fields(0).CStr(), rs.Fields(1).CLng() != 0, rs.Fields(2)});
    return columnas;
}

// Ignores case, as SQLite does with column names. The pointer leads into the caller's vector and
// holds while that is unchanged.
const Columna* Buscar(const std::vector<Columna>& columnas, const std::string& nombre) {
    for (const auto& c : columnas)
        if (strcasecmp(c.nombre.c_str(), nombre.c_str()) == 0) return &c;
    return nullptr;
}

bool ExisteTabla(cQVConexionDAO& conexion, const std::string& tabla) {
    return !conexion.openRecordset("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {tabla}).EOF_();
}

// Last counter handed out for the table, Null when it has none.
Variant Contador(cQVConexionDAO& conexion, const std::string& tabla) {
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table; before that, the query
    // below would fail.
    if (!ExisteTabla(conexion, "sqlite_sequence")) return Variant::Null();
    Recordset rs = conexion.openRecordset("SELECT seq FROM sqlite_sequence WHERE name = ?", {tabla});
    return rs.EOF_() ? Variant::Null() : rs.Fields(0);
}

// Counter keys are never reused: the rebuilt table goes on from the old
// table's last counter, not from its largest remaining key.
void RestaurarContador(cQVConexionDAO& conexion, const std::string& tabla, const Variant& anterior) {
    if (anterior.EsNull()) return;
    // If the old counter was 50 and the largest copied key is 40, the copy leaves 40 and this
    // raises it to 50. With no rows copied there may be no entry to update, hence the insert.
    if (conexion.execute("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?", {anterior, tabla}) == 0)
        conexion.execute("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {tabla, anterior});
}

}  // namespace

int AnchoColumna(cQVConexionDAO& conexion, const std::string& tabla, const std::string& columna) {
    Recordset rs = conexion.openRecordset("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                                          {tabla, columna});
    if (rs.EOF_()) return 0;
    // "TEXT(30)" gives 30; a plain "TEXT" or a numeric type does not match and gives 0.
    static const std::regex kTextoConAncho(R"(^\s*(TEXT|VARCHAR|CHAR)\s*\(\s*(\d+)\s*\)\s*$)", std::regex::icase);
    const std::string tipo = rs.Fields(0).CStr();
    std::smatch partes;
    return std::regex_match(tipo, partes, kTextoConAncho) ? std::stoi(partes[2].str()) : 0;
}

void ReconstruirTabla(cQVConexionDAO& conexion, const std::string& tabla, const std::string& columnas) {
    const std::string nueva = tabla + "_nueva";
    Transaccion transaccion(conexion);

    const auto anteriores = Columnas(conexion, tabla);
    std::vector<std::string> dependientes;
    // Indexes with null SQL are the ones SQLite makes for UNIQUE and PRIMARY KEY; the new CREATE
    // TABLE makes its own.
    Recordset rs = conexion.openRecordset(
        "SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', 'trigger') AND sql IS NOT NULL",
        {tabla});
    for (; !rs.EOF_(); rs.MoveNext()) dependientes.push_back(rs.Fields(0).CStr());
    const Variant contador = Contador(conexion, tabla);

    conexion.execute("CREATE TABLE " + Identificador(nueva) + " (" + columnas + ")");
    // Read back from the engine, which spares parsing the text of `columnas`.
    const auto destino = Columnas(conexion, nueva);
    std::string lista, valores;
    for (const auto& anterior : anteriores) {
        const Columna* columna = Buscar(destino, anterior.nombre);
        // Raised before any row is copied or the old table dropped.
        if (!columna)
            LanzarErrorMotor(SQLITE_CONSTRAINT,
                             "La columna " + anterior.nombre + " de " + tabla + " se perdería al convertir la tabla");
        const std::string origen = Identificador(anterior.nombre);
        lista += (lista.empty() ? "" : ", ") + Identificador(columna->nombre);
        // For a NOT NULL column "pais" with default 'ES' this is COALESCE("pais", 'ES'). Without a
        // default, a Null is copied as it is and the insert fails. Columns new to the table are
        // not listed and take their own default.
        valores += (valores.empty() ? "" : ", ") +
                   (columna->obligatoria && !columna->porDefecto.EsNull()
                        ? "COALESCE(" + origen + ", " + columna->porDefecto.CStr() + ")"
                        : origen);
    }
    if (!lista.empty())
        conexion.execute("INSERT INTO " + Identificador(nueva) + " (" + lista + ") SELECT " + valores + " FROM " +
                         Identificador(tabla));
    // The old table must go first, since its name has to be free for the rename.
    conexion.execute("DROP TABLE " + Identificador(tabla));
    conexion.execute("ALTER TABLE " + Identificador(nueva) + " RENAME TO " + Identificador(tabla));
    // These statements name the table by its final name, so they run after the rename.
    for (const auto& sql : dependientes) conexion.execute(sql);
    // Dropping the table removed its counter and the rename carried the new one over, so the entry
    // is now found under `tabla`.
    RestaurarContador(conexion, tabla, contador);
    transaccion.Confirmar();
}

}  // namespace Veldat::DefinicionTabla
