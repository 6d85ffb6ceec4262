#pragma once

#include <QString>

namespace GeneralQV {

// The program's folder, without a trailing separator: where the program
// finds its own files. A test points it at a folder of its own.
QString CarpetaPrograma();

// An empty folder gives back the executable's own.
void PonerCarpetaPrograma(const QString& carpeta);

}  // namespace GeneralQV
