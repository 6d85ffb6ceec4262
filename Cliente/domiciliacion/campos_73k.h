#pragma once

namespace GeneralQV {

// Registers the field codes of the form-73K declaration and of its machines
// with the windows' binder.
void RegistrarCampos73K();

}  // namespace GeneralQV
