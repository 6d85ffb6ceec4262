#include "carpeta_recordada.h"

#include <algorithm>
#include <cctype>

#include "base_sqlite.h"

namespace Koberdan {

namespace {

// Table and column names come from the caller and go into the statement text:
// only plain identifiers are taken, and quoted as such.
bool esIdentificador(const std::string& nombre) {
    return !nombre.empty() && !std::isdigit(static_cast<unsigned char>(nombre[0])) &&
           std::all_of(nombre.begin(), nombre.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool utilizable(const LugarRecordado& lugar) {
    return !lugar.base.empty() && esIdentificador(lugar.tabla) && esIdentificador(lugar.campo);
}

}  // namespace

std::string LeerCarpetaRecordada(const LugarRecordado& lugar) {
    if (!utilizable(lugar)) return {};
    BaseSqlite base(lugar.base, false);
    return base.Valor("SELECT \"" + lugar.campo + "\" FROM \"" + lugar.tabla + "\" LIMIT 1").value_or("");
}

void RecordarCarpeta(const LugarRecordado& lugar, const std::string& carpeta) {
    if (!utilizable(lugar)) return;
    BaseSqlite base(lugar.base, true);
    base.Ejecutar("UPDATE \"" + lugar.tabla + "\" SET \"" + lugar.campo + "\" = ?", {carpeta});
}

}  // namespace Koberdan
