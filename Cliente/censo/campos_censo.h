#pragma once

#include <cstdint>

namespace GeneralQV {

// The census record, as the binder knows it.
constexpr std::int32_t EntidadCenso = 2;

// Registers the field codes of the census record with the windows' binder.
void RegistrarCamposCenso();

}  // namespace GeneralQV
