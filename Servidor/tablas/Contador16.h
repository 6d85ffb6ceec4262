#pragma once

#include <cstddef>
#include <cstdint>

#include "../../Comun/variant.h"

namespace Veldat {

// A row count that the server holds in 16 bits: past 32767 it overflows
// (error 6) as the language's integers do.
inline std::int16_t Contador16(std::size_t n) { return Comun::Variant(static_cast<double>(n)).CInt(); }

}  // namespace Veldat
