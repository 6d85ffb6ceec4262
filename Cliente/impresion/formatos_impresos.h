#pragma once

#include <QString>

#include <cstdint>

// How the printed forms write their values.
namespace FormatosImpresos {

// Five digits with leading zeros.
QString CodigoPostal(std::int32_t codigo);

// The presentation date (as typed, in the current language's order) in both
// languages: "2005/01/15ean /// 15/01/2005".
QString FechaEnDosIdiomas(const QString& fechaPresentacion);

}  // namespace FormatosImpresos
