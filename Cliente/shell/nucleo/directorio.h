#pragma once

#include <QString>

namespace GeneralQV {

// The folder part of a path, up to and including its last "/" (the separator
// on Linux), or the empty text for a bare file name.
QString Directorio(const QString& ruta);

}  // namespace GeneralQV
