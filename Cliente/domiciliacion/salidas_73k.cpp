#include "salidas_73k.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Comun/interfaces/_cQVCenso.h"

namespace Salidas73K {

bool MostrarDeclarante() {
    ComandosTareas::NoDisponible();
    return false;
}

bool OpcionesGeneracion() {
    ComandosTareas::NoDisponible();
    return false;
}

void MostrarCensoTeorico(std::int32_t, std::int16_t) { ComandosTareas::NoDisponible(); }

// Until the chooser is part of the program, the close leads to the main window.
void MostrarSelectorDeclarantes() {}

std::int32_t RegistrosCenso() {
    return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso")->NumeroDeRegCenso(gDeclarante().CSDE);
}

}  // namespace Salidas73K
