#pragma once

#include "../../Comun/variant.h"

namespace Veldat {

// Columns of a row of the movement list: one row per machine of each form-73K
// declaration (machine columns Null for a declaration without machines).
namespace Movimiento {
constexpr int CSCD = 0;
constexpr int CSMA = 1;
constexpr int Ejercicio = 2;
constexpr int Periodo = 3;
constexpr int CtaDom = 4;
constexpr int TipoMov = 5;
constexpr int NumPer = 6;
constexpr int AltaBaja = 7;
}  // namespace Movimiento

struct CensoTeoricoCalculado {
    Comun::Variant incidencias;  // ListaIncidencias (0 To 5, 0 To n-1), or Null
    Comun::Variant censo;        // CensoTeorico (0 To 4, 0 To n-1), or Null
};

// Replays a declarant's form-73K movements, in the table shape with data rows
// from 1 (or Null), into the theoretical census and its incidences. Depends on
// nothing but the list.
CensoTeoricoCalculado ProcesarMovimientos(const Comun::Variant& listaMovimientos);

}  // namespace Veldat
