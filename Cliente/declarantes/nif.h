#pragma once

#include <QString>

namespace Declarantes {

// Whether the data server's own check accepts the text as a NIF or CIF, the
// same check for the declarant editor and for an imported line.
bool NifValido(const QString& nif);

}  // namespace Declarantes
