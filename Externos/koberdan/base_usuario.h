#pragma once

#include <string>

namespace Koberdan {

// True when the file is a sound user database of this program: a regular
// file that opens read-only, passes the engine's integrity check, holds every
// user table and its settings row. Nothing is written to it.
bool EsBaseDeUsuario(const std::string& ruta);

}  // namespace Koberdan
