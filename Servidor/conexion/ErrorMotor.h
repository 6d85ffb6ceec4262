#pragma once

#include <sqlite3.h>

#include <string>

#include "../../Comun/error_ejecucion.h"

namespace Veldat {

// What the user can do about the engine's failure `codigo` (an extended
// result code) with message `mensaje`: a full disk, a file that cannot be
// written, a file that another program holds, a damaged or foreign file...
// Ninguno for a failure of the statement itself.
Comun::FalloDatos ClaseDeFallo(int codigo, const std::string& mensaje);

// Raises the engine's last error on `bd` as a run-time error: the engine's
// number and its message, and what that failure asks of the user, with the
// database's file.
[[noreturn]] void LanzarErrorMotor(sqlite3* bd);
// The same for a failure with no open database to ask; `archivo` is the file
// that the failure concerns, when there is one.
[[noreturn]] void LanzarErrorMotor(int codigo, const std::string& mensaje, const std::string& archivo = {});

}  // namespace Veldat
