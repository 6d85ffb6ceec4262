#pragma once

#include <cstdint>

#include "../../Comun/variant.h"

namespace Veldat {

// Quarters travel as 16-bit integers and are kept as bytes: out of range is an overflow.
inline std::uint8_t Trimestre(std::int16_t periodo) { return Comun::Variant(periodo).CByte(); }

}  // namespace Veldat
