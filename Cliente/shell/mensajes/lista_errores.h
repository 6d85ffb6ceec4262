#pragma once

#include <QStringList>

#include <functional>

#include "Comun/variant.h"

namespace GeneralQV {

// The rows of the data-entry error list for a buffer of (group, code) pairs,
// indexed (0 To 1, 0 To n - 1): ordered by group (equal groups in buffer
// order), numbered, long messages wrapped at the first blank from character
// 50 and from character 100. Faults of a negative group are left out.
QStringList FilasListaErrores(const Comun::Variant& buffer, const std::function<QString(std::int16_t)>& textoError);

// The message of a data-entry error code in the current language; empty for
// an unknown code. `sujeto` completes the messages that name what the fault
// is about (the permit already in the declaration).
QString TextoErrorSobre(std::int16_t codigo, const QString& sujeto);
// The message with no subject named.
QString TextoError(std::int16_t codigo);

}  // namespace GeneralQV
