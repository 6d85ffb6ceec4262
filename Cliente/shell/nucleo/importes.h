#pragma once

#include <QString>

#include <cstdint>

namespace GeneralQV {

// An amount in hundredths with the pattern "###,###,##0.00" and the decimal
// and grouping symbols of the program's language ("1.234,56"); zero shows
// "0,00".
QString TextoImporte(std::int32_t centesimas);

// The same, with zero as the empty text.
QString TextoImporteOBlanco(std::int32_t centesimas);

// A whole number in decimal digits, with zero as the empty text.
QString TextoNumeroOBlanco(std::int32_t numero);

}  // namespace GeneralQV
