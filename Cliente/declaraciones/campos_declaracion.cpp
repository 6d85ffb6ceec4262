/*
 * Lets the windows' binder store an edited text in the open declaration by its field code.
 */
#include "campos_declaracion.h"

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/campos_maquina_instalada.h"

namespace GeneralQV {

namespace {

Comun::Variant asignarDeclaracion073(const QString& codigo, const QString& valor) {
    using namespace Campos;
    // Looked up on each call, since the declaration may be discarded and created again between
    // edits.
    cQVDeclaraciones& d = gDeclaraciones();
    if (codigo == "PUESTOS") return CambiarNumero(d.PUESTOS, valor, A16SinVacio, false);
    // When the shared assignment returns no value for the code, the typed text comes back
    // unchanged.
    return AsignarMaquinaInstalada(d, codigo, valor).value_or(Texto(valor));
}

}  // namespace

void RegistrarCamposDeclaracion() {
    RegistrarTablaCampos(EntidadDeclaracion073, {.asignar = asignarDeclaracion073,
                                                 .marcarModificado = [] { gDeclaraciones().Modificado = true; },
                                                 .presentarBotones = false});
}

}  // namespace GeneralQV
