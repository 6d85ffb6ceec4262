#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

// Key of a declarant whose stored NIF, in whatever spelling, has the one
// form `forma` (Comun::FormaNif), or 0; on the open user database, through
// the NIF index, in time that grows with the lengths of the NIFs and not
// with their product. `condicion` narrows the rows `d` further, with its
// values in `parametros`, bound after the NIF values.
std::int32_t PrimeraConNif(const std::string& forma, const std::string& condicion,
                           const std::vector<Comun::Variant>& parametros);

}  // namespace Veldat
