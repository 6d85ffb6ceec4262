#pragma once

#include <QDateTime>

#include <functional>

namespace GeneralQV::Reloj {

// The local time of day; a test puts its own clock in place of the system's.
QDateTime Ahora();
void Fijar(std::function<QDateTime()> reloj);

}  // namespace GeneralQV::Reloj
