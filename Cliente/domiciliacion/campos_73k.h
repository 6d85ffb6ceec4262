#pragma once

#include <cstdint>

namespace GeneralQV {

// The form-73K declaration and one of its machines, as the binder knows them.
constexpr std::int32_t EntidadDeclaracion73K = 3;
constexpr std::int32_t EntidadMaquina73K = 4;

// Registers the field codes of the form-73K declaration and of its machines
// with the windows' binder.
void RegistrarCampos73K();

}  // namespace GeneralQV
