#pragma once

namespace GeneralQV {

// Registers the field codes of the census record with the windows' binder.
void RegistrarCamposCenso();

}  // namespace GeneralQV
