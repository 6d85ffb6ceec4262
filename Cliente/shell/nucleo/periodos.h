#pragma once

#include <cstdint>

#include <QString>

class QWidget;

namespace GeneralQV {

// Name of quarter 1 to 4 in the current language; the empty text otherwise.
QString DameStringPeriodo(std::int16_t periodo);

// "1" to "4" for the name of a quarter in the current language, whatever its
// case; "0" for any other text.
QString ObtenerPeriodo(const QString& nombre);

// Fills the window's period pick list `lsvPeriodos` with the four quarters.
void CargaPeriodos(QWidget* ventana);

}  // namespace GeneralQV
