#include "QVGeneral.h"

#include <memory>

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
    if (rs.RecordCount() == 0) return Variant::Null();
    rs.MoveLast();
    rs.MoveFirst();
    const int n = rs.RecordCount();
    const int k = rs.FieldsCount();
    Variant v;
    if (modo == kUnaColumna) {
        v = Variant::Arreglo(0, n - 1);
        for (int i = 0; !rs.EOF_(); ++i, rs.MoveNext()) v(i) = rs.Fields(0);
    } else if (modo == kUnRegistro) {
        // Only key look-ups come here; a second row has nowhere to go.
        if (n > 1)
            Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo, "El subíndice está fuera del intervalo");
        v = Variant::Arreglo(0, k);
        for (int j = 0; j < k; ++j) v(j) = rs.Fields(j);
        rs.MoveNext();
    } else {
        v = Variant::Arreglo(0, k, 0, n);
        for (int fila = 1; !rs.EOF_(); ++fila, rs.MoveNext())
            for (int j = 0; j < k; ++j) v(j, fila) = rs.Fields(j);
    }
    return v;
}

}  // namespace Veldat::QVGeneral
