#pragma once

#include <QString>

// The transfer file fills its fields with blanks, and only with blanks: a
// tab, a form feed or a non-breaking space is part of a field's value
// (QString::trimmed would take every kind of space away).
namespace Intercambio {

// The text without the blanks at either end.
QString SinBlancos(const QString& texto);
// The text without the blanks at its end.
QString SinBlancosFinales(const QString& texto);

}  // namespace Intercambio
