#pragma once

#include <QString>

namespace GeneralQV {

// The order of the texts of the program's lists, as a reader of Spanish
// expects it whatever the language or the system's locale: Ñ after N,
// accented letters with their own letter, case ignored (plain QString
// comparison puts Ñ and every lower-case letter after Z). Negative, zero or
// positive, as QString::compare.
int CompararTextos(const QString& a, const QString& b);

}  // namespace GeneralQV
