#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

// Queries of the row classes on the thread's open database; each closes its
// recordset when it has read it.

// First column of the first row as a 32-bit integer: a count, or the largest
// counter right after an insert.
std::int32_t ConsultaEntera(const std::string& sql, const std::vector<Comun::Variant>& parametros = {});
// The rows converted in one of the shapes of QVGeneral::ObtenerArray;
// `filasPrevistas` as for openRecordset.
Comun::Variant ConsultaArreglo(const std::string& sql, const std::vector<Comun::Variant>& parametros,
                               std::int32_t modo, std::size_t filasPrevistas = 0);

}  // namespace Veldat
