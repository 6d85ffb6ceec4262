#pragma once

#include <cstdint>
#include <string>

#include "Comun/variant.h"

namespace Koberdan {

// Answers of the account check, as _cMiscelaneos::ValidarCta documents them.
namespace CodigoCuenta {
constexpr std::int16_t Valida = 0;
constexpr std::int16_t MalFormada = 1;
constexpr std::int16_t PrimerDigitoErroneo = 2;
constexpr std::int16_t SegundoDigitoErroneo = 3;
constexpr std::int16_t EntidadDesconocida = 4;
constexpr std::int16_t EntidadNoColaboradora = 5;
}  // namespace CodigoCuenta

// The 20-digit account code (entity 4, office 4, check digits 2, number 10),
// judged against the bank list v(0 To 2, 0 To n): column 0 the four-digit
// entity code, column 1 non-zero for a collaborating entity; Null for none.
std::int16_t ComprobarCuenta(const Comun::Variant& listaBancos, const std::string& entidad,
                             const std::string& oficina, const std::string& digitosControl,
                             const std::string& numero, bool comprobarDigitos, bool comprobarEntidad);

// A Spanish IBAN (ISO 13616: "ES", two check digits, the 20-digit account),
// blanks ignored, whose embedded account passes ComprobarCuenta.
bool ComprobarIban(const Comun::Variant& listaBancos, const std::string& iban, bool comprobarDigitos,
                   bool comprobarEntidad);

}  // namespace Koberdan
