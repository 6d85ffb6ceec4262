#include "cQVGeneral.h"

#include "../conexion/OperacionBD.h"
#include "../registro.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVGeneral);

Comun::Variant cQVGeneral::ExisteDec() {
    OperacionBD operacion(BaseDatos::Usuario);
    Recordset rs = operacion.Conexion().openRecordset(
        "SELECT T01_CSDE, T01_NIF, T01_NOMBRE FROM T01_DECLARANTES ORDER BY T01_CSDE DESC");
    return QVGeneral::ObtenerArray(rs, QVGeneral::kTabla);
}

}  // namespace Veldat
