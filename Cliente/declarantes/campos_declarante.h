#pragma once

namespace GeneralQV {

// Registers the field codes of the declarant with the windows' binder.
void RegistrarCamposDeclarante();

}  // namespace GeneralQV
