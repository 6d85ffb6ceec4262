#include "salidas_lista.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/comandos_generacion.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/impresion/frmQVImpVar.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace SalidasLista {

namespace {
// The return code of the form-073 list.
constexpr std::int32_t kListaDeclaraciones = 3;
}  // namespace

bool MostrarDeclarante() { return Destinos::EditarDeclarante(kListaDeclaraciones); }

bool MostrarListaCenso() {
    ComandosCenso::Censo();
    return true;
}

// The generation window returns to this list whichever way it closes.
bool OpcionesGeneracion(QWidget* lista) {
    return ComandosGeneracion::OpcionesGeneracion(lista, [] { frmQVListaDeclaraciones::Mostrar(); });
}

void Imprimir(std::int16_t ejercicio, std::int16_t periodo, const Comun::Variant& seleccion) {
    gImprimir().Ejercicio = ejercicio;
    gImprimir().Periodo = periodo;
    gImprimir().vBufferImprimir = seleccion;
    frmQVImp::Mostrar(&MDIQV::Principal());
}

// The batch print ends at the form choice.
bool MostrarImpresionVarias() {
    return frmQVImpVar::Abrir([] { frmQVOptDecl::Mostrar(&MDIQV::Principal()); });
}

void MostrarSelectorDeclarantes() { Destinos::MostrarSelectorDeclarantes(); }

std::int32_t RegistrosCenso() { return gCenso().NumeroDeRegCenso(); }

}  // namespace SalidasLista
