#pragma once

#include <cstdint>

namespace GeneralQV {

// The form-073 declaration, as the binder knows it.
constexpr std::int32_t EntidadDeclaracion073 = 1;

// Registers the field codes of the form-073 declaration with the windows' binder.
void RegistrarCamposDeclaracion();

}  // namespace GeneralQV
