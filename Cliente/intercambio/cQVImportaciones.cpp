#include "cQVImportaciones.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVImportaciones& gImportaciones() {
    static cQVImportaciones importaciones;
    return importaciones;
}

void cQVImportaciones::ImportarDeclarante(std::int32_t clave) {
    try {
        if (clave != 0) vBufferImportados(0, 0) = clave;
        auto servidor = Comun::CrearObjeto<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
        servidor->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        servidor->ImportarDte(vBufferImportados);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVImportaciones.ImportarDeclarante\r\n");
    }
}
