#pragma once

#include <string>

namespace Veldat {

// Whether a text is empty or holds blanks only.
bool SoloBlancos(const std::string& texto);
// The text without its leading and trailing blanks; case is kept.
std::string Recortar(const std::string& texto);

}  // namespace Veldat
