#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace GeneralQV {

// The order of the texts of the program's lists, as a reader of Spanish
// expects it whatever the language or the system's locale: Ñ after N,
// accented letters with their own letter, case ignored (plain QString
// comparison puts Ñ and every lower-case letter after Z). Negative, zero or
// positive, as QString::compare.
int CompararTextos(const QString& a, const QString& b);

// The same for two texts of ASCII letters and digits alone (a NIF, a
// permit), read from their UTF-8 bytes without making texts of them; none
// when either holds anything else.
std::optional<int> CompararLetrasYDigitos(std::string_view a, std::string_view b);

}  // namespace GeneralQV
