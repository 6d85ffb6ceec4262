#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The steps of a generation that read and write declarations: the sources
// that the generation window offers, and the making of one form-073
// declaration from an earlier declaration or from a census record.
namespace Generacion {

// The current declarant's number of census records.
std::int32_t NumeroRegistrosCenso();
// The current declarant's census as ListaCenso, or Null.
Comun::Variant FilasCenso();

// The step of the progress bar for `filas` rows: 100 / filas rounded to the
// nearest whole number, halves to even.
int PasoProgreso(int filas);

// The header of the declaration of `permiso` in the target exercise and
// quarter, checked; the faults are shown in the data-entry error list.
bool ComprobarCabecera(std::int16_t ejercicio, std::int16_t periodo, const QString& permiso);
// The declaration of the checked header from the earlier declaration of key
// `clave` (its detail copied, amounts as stored) or, with key 0, from the
// census record of `permiso` (amounts of the target quarter by the places
// rule). A detail that cannot be written takes its relation row away again
// before the error goes on. Returns the new declaration's key.
std::int32_t CrearDeclaracion(std::int32_t clave, const QString& permiso);

}  // namespace Generacion
