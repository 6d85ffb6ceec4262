#include "cQVExportaciones.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVExportaciones& gExportaciones() {
    static cQVExportaciones exportaciones;
    return exportaciones;
}

void cQVExportaciones::DeclaranteAExportar(std::int32_t clave) {
    try {
        auto servidor = Comun::CrearObjeto<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
        servidor->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        servidor->CargarDeclarante(clave, vBufferDeclarante);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVExportaciones.DeclaranteAExportar\r\n");
    }
}
