#pragma once

#include <string>

namespace Koberdan {

// A Spanish tax number with its right check character: NIF of eight digits
// (leading zeros may be left out) or of K, L, M and seven digits, NIE of X, Y,
// Z and seven digits, each with its check letter; or a CIF of an entity letter,
// seven digits and its check digit or letter. Read in its one form
// (Comun::FormaNif): blanks and case do not matter.
bool NifCifValido(const std::string& texto);

}  // namespace Koberdan
