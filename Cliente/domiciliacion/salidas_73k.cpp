#include "salidas_73k.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Comun/interfaces/_cQVCenso.h"

namespace Salidas73K {

bool MostrarDeclarante() {
    cQVDeclarante& declarante = gDeclarante();
    declarante.Procedencia = 6;
    declarante.Modo = 0;
    declarante.InicializaDatos();
    frmQVDeclarante::Mostrar();
    return true;
}

bool OpcionesGeneracion() {
    ComandosTareas::NoDisponible();
    return false;
}

void MostrarCensoTeorico(std::int32_t, std::int16_t) { ComandosTareas::NoDisponible(); }

void MostrarSelectorDeclarantes() {
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

std::int32_t RegistrosCenso() {
    return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso")->NumeroDeRegCenso(gDeclarante().CSDE);
}

}  // namespace Salidas73K
