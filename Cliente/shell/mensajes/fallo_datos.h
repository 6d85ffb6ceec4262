#pragma once

#include <QString>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

// Reports a failure of a data file (a full disk, a read-only file, a file
// that another program holds, a damaged, foreign or missing file) met by an
// event: the error log first, with the engine's number and text, then the
// program's message box, in its language, saying what happened to which file
// and what to do.
void InformarFalloDatos(const QString& ventana, const QString& evento, const Comun::ErrorEjecucion& error);

// The same when the program cannot start, in the platform's message box:
// in Spanish and then in Basque, as the stored language cannot be known, and
// saying how to put a backup (`copia`, the file proposed for backups) in place
// of a damaged or missing user database by hand, as the main window and its
// restore command cannot be reached.
void AvisarFalloDatosArranque(const Comun::ErrorEjecucion& error, const QString& copia);

}  // namespace GeneralQV
