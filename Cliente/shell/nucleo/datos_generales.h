#pragma once

#include <cstdint>

namespace GeneralQV {

// The accepted range of years, and the last quarter accepted in the last
// year; loaded at start-up and again after a restore.
inline std::int16_t EjercicioMinimo = 0;
inline std::int16_t EjercicioMaximo = 0;
inline std::int16_t PeriodoMaximo = 0;

// Loads the year and quarter range from the reference database.
void InicializarDatosGenerales();

// Loads the year and quarter range, the update address, the language and the
// start-up update flag.
void InicializarGeneral();

// Upgrades the user database to the current structure; ends the program when
// the upgrade could not make its safety copy.
void Traspaso();

}  // namespace GeneralQV
