#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/programa/cableado.h"

namespace Programa {

void InstalarAvisos() {
    AlCambiarDeclarante = [](bool cargado) { gListaDeclaraciones().DeclaranteCambiado(cargado); };
    // A deleted declaration is the open one of its form until another is opened.
    AvisosListaDeclaraciones::Eliminando073 = [](std::int32_t clave) { gDeclaraciones().CSCI = clave; };
    AvisosListaDeclaraciones::Eliminando73K = [](std::int32_t clave) { gDeclaraciones_73K().CSCD = clave; };
    AvisosListaDeclaraciones::Rellenada073 = LiberarDeclaraciones;
}

}  // namespace Programa
