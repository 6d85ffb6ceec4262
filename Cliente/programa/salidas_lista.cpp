/*
 * Connects the exits of the form-073 list to the windows that take over from it. Printing one
 * declaration passes its data through the shared gImprimir object, while the batch print and
 * generation receive a function to run afterwards. Destinos must be filled by the time an exit is
 * used.
 */
#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declaraciones/salidas_lista.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/impresion/frmQVImpVar.h"
#include "Cliente/programa/cableado.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace Programa {

namespace {
// The return code of the form-073 list.
constexpr std::int32_t kListaDeclaraciones = 3;
}  // namespace

void InstalarSalidasLista() {
    SalidasLista::MostrarDeclarante = [] { return Destinos::EditarDeclarante(kListaDeclaraciones); };
    SalidasLista::MostrarListaCenso = [] {
        ComandosCenso::Censo();
        return true;
    };
    // The generation window returns to this list whichever way it closes.
    SalidasLista::OpcionesGeneracion = [](QWidget* lista) {
        return ComandosGeneracion::OpcionesGeneracion(lista, [] { frmQVListaDeclaraciones::Mostrar(); });
    };
    SalidasLista::Imprimir = [](std::int16_t ejercicio, std::int16_t periodo, const QString& clave,
                                const QString& permiso) {
        // The print window is given only its parent, so year, period and selection must be in
        // gImprimir before it is shown; they replace those of the previous print.
        gImprimir().Ejercicio = ejercicio;
        gImprimir().Periodo = periodo;
        // The selection is built for a single declaration from its key and permission.
        gImprimir().vBufferImprimir = SeleccionDeUna(clave, permiso);
        frmQVImp::Mostrar(&MDIQV::Principal());
    };
    // The batch print ends at the form choice.
    SalidasLista::MostrarImpresionVarias = [] { return frmQVImpVar::Abrir(Destinos::MostrarEleccionFormulario); };
    SalidasLista::MostrarSelectorDeclarantes = [] { Destinos::MostrarSelectorDeclarantes(); };
    SalidasLista::RegistrosCenso = [] { return gCenso().NumeroDeRegCenso(); };
}

}  // namespace Programa
