/*
 * Lists the key, NIF and name of every declarant, highest key first.
 */
#include "cQVGeneral.h"

#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT01.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVGeneral);

Comun::Variant cQVGeneral::ExisteDec() {
    OperacionBD operacion(BaseDatos::Usuario);
    // Every declarant, in a list sized once.
    const auto declarantes = static_cast<std::size_t>(cQVT01().DeclarantesPrevistos());
    Recordset rs = operacion.Conexion().openRecordset(
        "SELECT T01_CSDE, T01_NIF, T01_NOMBRE FROM T01_DECLARANTES ORDER BY T01_CSDE DESC", {}, 0, declarantes);
    // Read into the array while operacion still holds the database open.
    return QVGeneral::ObtenerArray(rs, QVGeneral::kTabla);
}

}  // namespace Veldat
