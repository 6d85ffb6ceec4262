#pragma once

#include <QString>

namespace GeneralQV {

// True when the permit's first letter is the current declarant's company type.
bool TipoPermisoDeclarante(const QString& permiso);

}  // namespace GeneralQV
