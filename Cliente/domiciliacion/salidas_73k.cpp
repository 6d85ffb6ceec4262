#include "salidas_73k.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/comandos_generacion.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/domiciliacion/entrada_73k.h"

namespace Salidas73K {

bool MostrarDeclarante() {
    cQVDeclarante& declarante = gDeclarante();
    declarante.Procedencia = 6;
    declarante.Modo = 0;
    declarante.InicializaDatos();
    frmQVDeclarante::Mostrar();
    return true;
}

bool OpcionesGeneracion(QWidget* lista) {
    return ComandosGeneracion::OpcionesGeneracion(lista, [] { Domiciliacion::MostrarListaDeclaraciones_73K(); });
}

void MostrarCensoTeorico(std::int32_t ejercicio, std::int16_t periodo) {
    ComandosCenso::CensoTeorico(ejercicio, periodo);
}

void MostrarSelectorDeclarantes() {
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

std::int32_t RegistrosCenso() { return gCenso().NumeroDeRegCenso(); }

}  // namespace Salidas73K
