#pragma once

#include <cstdint>

namespace GeneralQV {

// The declarant, as the binder knows it.
constexpr std::int32_t EntidadDeclarante = 0;

// Registers the field codes of the declarant with the windows' binder.
void RegistrarCamposDeclarante();

}  // namespace GeneralQV
