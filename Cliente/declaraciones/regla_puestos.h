#pragma once

#include <cstdint>

// The amounts of a quarter for a machine with several places: one place pays
// the quarter's rate, two pay double, and each place beyond two adds 15 % of
// the two-place amount. An amount out of the 32-bit range is error 6.
namespace ReglaPuestos {

// The amount for `puestos` places of a one-place amount, in hundredths.
std::int32_t Importe(std::int16_t puestos, std::int32_t importeUnPuesto);

// The sum of quota and surcharge, error 6 beyond the 32-bit range.
std::int32_t Total(std::int32_t cuota, std::int32_t recargo);

}  // namespace ReglaPuestos
