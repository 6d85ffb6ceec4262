#include "salidas_lista.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/comandos_generacion.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/impresion/frmQVImpVar.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace SalidasLista {

namespace {
// The return code of the form-073 list.
constexpr std::int32_t kListaDeclaraciones = 3;
}  // namespace

bool MostrarDeclarante() {
    cQVDeclarante& declarante = gDeclarante();
    declarante.Procedencia = kListaDeclaraciones;
    declarante.Modo = 0;
    declarante.InicializaDatos();
    frmQVDeclarante::Mostrar();
    return true;
}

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

// In the mode that opens a declarant, whichever mode it was last shown in.
void MostrarSelectorDeclarantes() {
    gListaDeclarantes().Modo = 0;
    frmQVListaDeclarantes::Mostrar();
}

std::int32_t RegistrosCenso() { return gCenso().NumeroDeRegCenso(); }

}  // namespace SalidasLista
