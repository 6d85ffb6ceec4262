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

cQVConexionDAO& gConexion() {
    thread_local std::unique_ptr<cQVConexionDAO> conexion;
    if (!conexion) conexion = std::make_unique<cQVConexionDAO>();
    return *conexion;
}

Variant ObtenerArray(Recordset& rs, std::int32_t modo) {
    const int n = rs.RecordCount();
    if (n == 0) return Variant::Null();
    const int k = rs.FieldsCount();
    // Only key look-ups ask for one row; a second row has nowhere to go.
    if (modo == kUnRegistro && n > 1)
        Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo, "El subíndice está fuera del intervalo");
    // A first column asked of a query without one: the recordset's own error.
    if (modo == kUnaColumna && k == 0) rs.Fields(0);
    // The values are moved, not copied, into an array made at its final size.
    std::vector<Variant> valores = rs.TomarValores();
    auto valor = [&](int fila, int columna) -> Variant& {
        return valores[static_cast<std::size_t>(fila) * static_cast<std::size_t>(k) + static_cast<std::size_t>(columna)];
    };
    Variant v;
    if (modo == kUnaColumna) {
        v = Variant::Arreglo(0, n - 1);
        for (int i = 0; i < n; ++i) v(i) = std::move(valor(i, 0));
    } else if (modo == kUnRegistro) {
        v = Variant::Arreglo(0, k);
        for (int j = 0; j < k; ++j) v(j) = std::move(valor(0, j));
    } else {
        v = Variant::Arreglo(0, k, 0, n);
        for (int fila = 1; fila <= n; ++fila)
            for (int j = 0; j < k; ++j) v(j, fila) = std::move(valor(fila - 1, j));
    }
    return v;
}

}  // namespace Veldat::QVGeneral
