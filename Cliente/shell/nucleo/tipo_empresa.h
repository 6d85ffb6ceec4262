#pragma once

#include <QString>

namespace GeneralQV {

// True when the company-type letter of an operator number (with or without its
// leading "O") or of a permit number is B or C, in either case.
bool TipoEmpresaCorrecto(const QString& texto);

// True when the permit's first letter is the current declarant's company type.
bool TipoPermisoDeclarante(const QString& permiso);

}  // namespace GeneralQV
