#pragma once

#include <QString>

namespace Declarantes {

// Whether the data server's own check accepts the text as a NIF or CIF, the
// same check for the declarant editor and for an imported line.
bool NifValido(const QString& nif);

// The NIF in the one form that the check reads and in which declarants are
// stored and exported: no blanks, upper case, a NIF that starts with a digit
// filled with zeros to nine characters.
QString FormaNif(const QString& nif);

}  // namespace Declarantes
