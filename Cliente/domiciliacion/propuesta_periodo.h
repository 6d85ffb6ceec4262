#pragma once

#include <cstdint>

#include "Comun/variant.h"

// The exercise and quarter proposed for a new form-73K declaration: the
// quarter after the declarant's latest one, within the accepted years. It
// keeps its last proposal while the declarant has no declaration.
namespace Propuesta73K {

inline std::int16_t Ejercicio = 0;
inline std::int16_t Periodo = 0;

// From the last row of a declaration list (exercise in column 1, quarter in
// column 2, rows from 1); a Null list leaves the proposal as it is.
void Sugerencia(const Comun::Variant& lista);

}  // namespace Propuesta73K
