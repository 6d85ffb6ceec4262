#pragma once

#include <cstdint>

#include <QString>

// The small codes of form 73K: movement type of a declaration (index 0 to 2,
// stored "A", "B", "M") and the mark of a machine (index 0 to 2, stored " ",
// "A", "B"). A value that a map does not list gives the empty text.
namespace GeneralQV {

QString CodigoTipoMovimiento(std::int32_t indice);
QString IndiceTipoMovimiento(const QString& codigo);
QString NombreTipoMovimiento(const QString& codigo);

QString CodigoAltaBaja(std::int16_t indice);
QString IndiceAltaBaja(const QString& codigo);
QString NombreAltaBaja(const QString& codigo);

}  // namespace GeneralQV
