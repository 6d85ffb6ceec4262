#include "Cliente/programa/cableado.h"

#include "Cliente/censo/campos_censo.h"
#include "Cliente/declaraciones/campos_declaracion.h"
#include "Cliente/declarantes/campos_declarante.h"
#include "Cliente/domiciliacion/campos_73k.h"

namespace Programa {

void Cablear() {
    // Each form's fields, for the binder of the windows that edit them.
    GeneralQV::RegistrarCamposDeclarante();
    GeneralQV::RegistrarCamposCenso();
    GeneralQV::RegistrarCamposDeclaracion();
    GeneralQV::RegistrarCampos73K();
    InstalarAvisos();
    InstalarComandosTareas();
    InstalarDestinos();
    InstalarSalidas();
}

}  // namespace Programa
