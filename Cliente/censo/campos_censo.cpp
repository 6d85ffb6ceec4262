/*
 * Connects the field codes of the edited boxes to the members of gCenso. The permit and the number
 * of places are handled here, and the other codes go to the assignment shared with installed
 * machines.
 */
#include "campos_censo.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/campos_maquina_instalada.h"

namespace GeneralQV {

namespace {

Comun::Variant asignarCenso(const QString& codigo, const QString& valor) {
    using namespace Campos;
    cQVCenso& c = gCenso();
    if (codigo == "NUMPER") return CambiarTexto(c.NUMPER, valor);
    if (codigo == "NUMPUE") return CambiarNumero(c.NUMPUE, valor, A16NoCero, false);
    // A code that the shared assignment does not know gives no value; the typed text is then
    // returned and no member changes here.
    return AsignarMaquinaInstalada(c, codigo, valor).value_or(Texto(valor));
}

}  // namespace

void RegistrarCamposCenso() {
    RegistrarTablaCampos(EntidadCenso, {.asignar = asignarCenso,
                                        .marcarModificado = [] { gCenso().Modificado = true; },
                                        .presentarBotones = false});
}

}  // namespace GeneralQV
