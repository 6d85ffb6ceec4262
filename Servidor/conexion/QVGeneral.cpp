/*
 * Keeps paths and connection per thread and turns recordsets into arrays. Both are thread_local,
 * so threads share neither and need no lock for them.
 */
#include "QVGeneral.h"

#include <memory>
#include <utility>
#include <vector>

#include "../../Comun/error_ejecucion.h"

namespace Veldat::QVGeneral {

using Comun::Variant;

EstadoHilo& Estado() {
    thread_local EstadoHilo estado;
    return estado;
}

namespace {
std::unique_ptr<cQVConexionDAO>& ConexionHilo() {
    thread_local std::unique_ptr<cQVConexionDAO> conexion;
    return conexion;
}
}  // namespace

// The reference holds until LiberarHilo or the end of the thread; an OperacionBD still alive keeps
// one.
cQVConexionDAO& gConexion() {
    auto& conexion = ConexionHilo();
    if (!conexion) conexion = std::make_unique<cQVConexionDAO>();
    return *conexion;
}

void LiberarHilo() {
    ConexionHilo().reset();
    Estado() = EstadoHilo{};
}

Variant ObtenerArray(Recordset& rs, std::int32_t modo) {
    // Counted before TomarValores, which sets the row count to 0.
    const int n = rs.RecordCount();
    if (n == 0) return Variant::Null();
    const int k = rs.FieldsCount();
    // Only key look-ups ask for one row; a second row has nowhere to go.
    if (modo == kUnRegistro && n > 1)
        Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo, "El subíndice está fuera del intervalo");
    // The values are moved, not copied; a table takes the recordset's whole.
    std::vector<Variant> valores = rs.TomarValores();
    // Rows are k + 1 values wide and row 0 is blank: with k = 2, column 1 of the first data row is
    // at 1 * 3 + 1 = 4.
    auto valor = [&](int fila, int columna) -> Variant& {
        return valores[static_cast<std::size_t>(fila) * static_cast<std::size_t>(k + 1) +
                       static_cast<std::size_t>(columna)];
    };
    if (modo == kUnaColumna) {
        Variant v = Variant::Arreglo(0, n - 1);
        for (int i = 0; i < n; ++i) v(i) = std::move(valor(i + 1, 0));
        return v;
    }
    if (modo == kUnRegistro) {
        // Has k + 1 elements though only k are filled; the last gets no value here.
        Variant v = Variant::Arreglo(0, k);
        for (int j = 0; j < k; ++j) v(j) = std::move(valor(1, j));
        return v;
    }
    // Any other mode ends here. The vector already has this layout, so it is handed over whole.
    return Variant::Arreglo(0, k, 0, n, std::move(valores));
}

}  // namespace Veldat::QVGeneral
