#include "BorradoDeclarante.h"

#include <string_view>

#include "../../Comun/error_ejecucion.h"
#include "../tablas/cQVT01.h"

namespace Veldat {

namespace {

// A failed step carries the label of the operation that owns that table, so
// the message still says which part of the declarant could not be deleted.
void Paso(cQVConexionDAO& conexion, std::string_view etiqueta, const char* sql, std::int32_t clave) {
    try {
        conexion.execute(sql, {clave});
    } catch (...) {
        if (etiqueta.empty()) throw;
        Comun::RelanzarConEtiqueta(etiqueta);
    }
}

}  // namespace

void BorrarDeclaranteCompleto(cQVConexionDAO& conexion, std::int32_t clave) {
    Transaccion transaccion(conexion);

    // Form-073 declarations with their detail rows.
    Paso(conexion, "cQVDeclaraciones.EliminarDeclaraciones ",
         "DELETE FROM T03_DECLARACIONES WHERE T03_CSCI IN "
         "(SELECT T02_CSCI FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?)",
         clave);
    Paso(conexion, "", "DELETE FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?", clave);

    // Form-73K declarations, each after its machines.
    Paso(conexion, "",
         "DELETE FROM T06_MAQUINAS_73K WHERE T06_CSCD IN "
         "(SELECT T05_CSCD FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?)",
         clave);
    Paso(conexion, "", "DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?", clave);

    Paso(conexion, "cQVCenso.EliminarCenso ", "DELETE FROM T04_CENSO WHERE T04_CSDE = ?", clave);

    cQVT01 declarante;
    declarante.datT01_CSDE = clave;
    declarante.Borrar();

    transaccion.Confirmar();
}

}  // namespace Veldat
