#include "cQVExportaciones.h"

#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVExportaciones& gExportaciones() {
    static cQVExportaciones exportaciones;
    return exportaciones;
}

void cQVExportaciones::DeclaranteAExportar(std::int32_t clave) {
    try {
        GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")
            ->CargarDeclarante(clave, vBufferDeclarante);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVExportaciones.DeclaranteAExportar\r\n");
    }
}
