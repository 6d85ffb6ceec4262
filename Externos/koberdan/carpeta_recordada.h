#pragma once

#include <string>

namespace Koberdan {

// Where the folder of the last backup is kept: a text column of the one row
// of a table, in the reference database.
struct LugarRecordado {
    std::string base;
    std::string tabla;
    std::string campo;
};

// The folder kept there, or the empty text when there is none or it cannot be read.
std::string LeerCarpetaRecordada(const LugarRecordado& lugar);

// Keeps the folder there. A convenience only: when the database cannot be
// written (a read-only installation) the next proposal falls back to the default.
void RecordarCarpeta(const LugarRecordado& lugar, const std::string& carpeta);

}  // namespace Koberdan
