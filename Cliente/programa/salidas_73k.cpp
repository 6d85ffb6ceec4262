/*
 * Connects the exits of the form-73K list to the declarant editor, the census, generation and
 * printing. Each hook is a plain assignment, so installing again replaces what was there. Destinos
 * is reached from inside lambdas and is therefore read when the list uses the exit.
 */
#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/domiciliacion/salidas_73k.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/ordenes_listas.h"
#include "Cliente/programa/cableado.h"

namespace Programa {

namespace {
// The return code of the form-73K list.
constexpr std::int32_t kListaDeclaraciones73K = 6;
}  // namespace

void InstalarSalidas73K() {
    // Passes 6 as the return code, so that the editor can tell this list from the form-073 one,
    // which passes 3.
    Salidas73K::MostrarDeclarante = [] { return Destinos::EditarDeclarante(kListaDeclaraciones73K); };
    Salidas73K::OpcionesGeneracion = [](QWidget* lista) {
        return ComandosGeneracion::OpcionesGeneracion(lista, [] { Domiciliacion::MostrarListaDeclaraciones_73K(); });
    };
    // Year and period are handed on unchanged.
    Salidas73K::MostrarCensoTeorico = [](std::int32_t ejercicio, std::int16_t periodo) {
        ComandosCenso::CensoTeorico(ejercicio, periodo);
    };
    Salidas73K::MostrarSelectorDeclarantes = [] { Destinos::MostrarSelectorDeclarantes(); };
    Salidas73K::RegistrosCenso = [] { return gCenso().NumeroDeRegCenso(); };
    Salidas73K::PonerComprobacionImpresion = ImprimirQV::PonerComprobacion73K;
    Salidas73K::Imprimir = OrdenesImpresion::ImprimirDeclaracion73K;
}

}  // namespace Programa
