#pragma once

#include <QString>

namespace GeneralQV {

// Where a file that could not be written goes: a folder the user chose, who
// may choose another, or one the program fixes (its logs), which the user can
// only free or open for writing.
enum class CarpetaFichero { Elegida, DelPrograma };

// Why the file at `ruta` could not be written, or read, in the program's
// language and in words a user can act on (no space left, read-only, missing
// folder...). Judged from the path and the space left on its disk: the
// system's own text, in English, belongs in the error log only.
QString RazonFalloEscritura(const QString& ruta, CarpetaFichero carpeta = CarpetaFichero::Elegida);
QString RazonFalloLectura(const QString& ruta);

// The whole sentence: "No se puede escribir el fichero <ruta>: <why>", or
// "... leer ...", in the program's language.
QString FalloEscrituraFichero(const QString& ruta, CarpetaFichero carpeta = CarpetaFichero::Elegida);
QString FalloLecturaFichero(const QString& ruta);

}  // namespace GeneralQV
