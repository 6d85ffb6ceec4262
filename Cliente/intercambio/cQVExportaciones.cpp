/*
 * Keeps the program's one export state and loads declarants into it a block of keys at a time.
 */
#include "cQVExportaciones.h"

#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDeclarante.h"

cQVExportaciones& gExportaciones() {
    static cQVExportaciones exportaciones;
    return exportaciones;
}

void cQVExportaciones::DeclarantesAExportar(int desde, int hasta) {
    try {
        // Both ends count: desde 20 and hasta 29 give claves (0 To 9), with key i at place i - 20.
        Comun::Variant claves = Comun::Variant::Arreglo(0, hasta - desde);
        for (int i = desde; i <= hasta; ++i) claves(i - desde) = vBufferDtes(i);
        GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->CargarDeclarantes(claves,
                                                                                                  vBufferBloque);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVExportaciones.DeclarantesAExportar\r\n");
    }
}
