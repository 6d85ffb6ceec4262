#pragma once

namespace GeneralQV {

// Registers the field codes of the form-073 declaration with the windows' binder.
void RegistrarCamposDeclaracion();

}  // namespace GeneralQV
