/*
 * The two reading helpers take their value out of the recordset before they close it, and the
 * writing one turns a count of zero rows into the deleted-record error.
 */
#include "consultas.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/QVGeneral.h"

namespace Veldat {

std::int32_t ConsultaEntera(const std::string& sql, const std::vector<Comun::Variant>& parametros) {
    Recordset rs = QVGeneral::gConexion().openRecordset(sql, parametros);
    const std::int32_t valor = rs.Fields(0).CLng();
    rs.Close();
    return valor;
}

Comun::Variant ConsultaArreglo(const std::string& sql, const std::vector<Comun::Variant>& parametros,
                               std::int32_t modo, std::size_t filasPrevistas) {
    Recordset rs = QVGeneral::gConexion().openRecordset(sql, parametros, 0, filasPrevistas);
    Comun::Variant arreglo = QVGeneral::ObtenerArray(rs, modo);
    rs.Close();
    return arreglo;
}

void EscribirFila(const std::string& sql, const std::vector<Comun::Variant>& parametros) {
    // A statement that matches no row still succeeds in SQL, so only the returned count shows it.
    if (QVGeneral::gConexion().execute(sql, parametros) == 0) Comun::LanzarRegistroEliminado();
}

}  // namespace Veldat
