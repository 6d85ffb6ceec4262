#pragma once

#include <string>

namespace Veldat {

// UTF-8 text in upper case: ASCII and the accented Latin letters of Spanish,
// Basque and their neighbours ("á" → "Á", "ñ" → "Ñ"); the engine's own
// upper() folds ASCII only.
std::string Mayusculas(const std::string& texto);

}  // namespace Veldat
