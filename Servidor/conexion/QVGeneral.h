#pragma once

#include <string>

#include "../../Comun/variant.h"
#include "Recordset.h"
#include "cQVConexionDAO.h"

namespace Veldat::QVGeneral {

// What every object of the server in one thread shares: the two paths and
// the connection, created at first use.
struct EstadoHilo {
    std::string mdbmod;
    std::string mdblec;
};
EstadoHilo& Estado();
cQVConexionDAO& gConexion();
// Closes the thread's connection and forgets its paths now, rather than at
// the thread's end; the next use starts afresh.
void LiberarHilo();

// Result shapes of ObtenerArray.
constexpr std::int32_t kUnRegistro = 0;
constexpr std::int32_t kUnaColumna = 1;
constexpr std::int32_t kTabla = 2;

// Turns a recordset into a Variant: v(0 To K, 0 To N) with data rows from 1
// (table), v(0 To N - 1) of the first column, or v(0 To K) of the one row;
// Null when there is no row. Takes the recordset's values: it is left at its
// end, with no rows.
Comun::Variant ObtenerArray(Recordset& rs, std::int32_t modo);

}  // namespace Veldat::QVGeneral
