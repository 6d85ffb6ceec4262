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
// Runs an action statement that writes one row. When it writes none, the row
// that it names, or the one that its row belongs to, is no longer stored
// (another copy of the program deleted it): Errores::RegistroEliminado.
void EscribirFila(const std::string& sql, const std::vector<Comun::Variant>& parametros);

// The end of an INSERT ... SELECT of one row that a declarant owns: the row
// is written only while its declarant (the last parameter) is stored.
constexpr const char* kSiDeclaranteGuardado = " WHERE EXISTS (SELECT 1 FROM T01_DECLARANTES WHERE T01_CSDE = ?)";

}  // namespace Veldat
