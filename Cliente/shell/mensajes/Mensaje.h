#pragma once

#include <QString>

#include <cstdint>

namespace GeneralQV {

// The answer of the last message box: 1 accept, 2 cancel.
inline std::int16_t RespuestaMensaje = 0;

// Shows the program's message box modally and returns 1 for accept, 2 for
// cancel; with `soloAceptar` only the accept button shows. Any close other
// than the accept button answers cancel.
std::int16_t Mensaje(const QString& texto, const QString& titulo, bool soloAceptar);

}  // namespace GeneralQV
