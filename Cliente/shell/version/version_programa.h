#pragma once

#include <QString>

namespace GeneralQV {

// The program's own version, "major.minor.revision", read at start-up from
// the program file; empty when the file carries none.
inline QString VersionPrograma;

}  // namespace GeneralQV
