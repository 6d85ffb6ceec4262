#pragma once

#include <QString>

namespace GeneralQV {

// True when the company-type letter of an operator number (with or without its
// leading "O") or of a permit number is B or C, in either case.
bool TipoEmpresaCorrecto(const QString& texto);

}  // namespace GeneralQV
