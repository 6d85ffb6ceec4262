#pragma once

#include <cstdint>

#include "../conexion/cQVConexionDAO.h"

namespace Veldat {

// Deletes a declarant with everything it owns, in one transaction on the
// open user database: a failure in any step deletes nothing.
void BorrarDeclaranteCompleto(cQVConexionDAO& conexion, std::int32_t clave);

}  // namespace Veldat
