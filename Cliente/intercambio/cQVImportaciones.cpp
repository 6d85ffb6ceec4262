/*
 * Keeps the program's one import state and sends its buffered record to the data server.
 */
#include "cQVImportaciones.h"

#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVImportaciones& gImportaciones() {
    static cQVImportaciones importaciones;
    return importaciones;
}

void cQVImportaciones::ImportarDeclarante(std::int32_t clave) {
    try {
        // Key 0 leaves row 0 of the record as the caller filled it.
        if (clave != 0) vBufferImportados(0, 0) = clave;
        GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->ImportarDte(vBufferImportados);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVImportaciones.ImportarDeclarante\r\n");
    }
}
