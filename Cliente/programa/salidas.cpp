/*
 * Connects the exits of the form-073 and form-73K lists to the census, generation, printing and
 * declarant windows. The lists call these hooks without knowing who answers, and both share the
 * same answers where the task is the same. Exits that lead to another task window go through
 * Destinos, so InstalarDestinos must have run before one of them is used, though not before they
 * are installed.
 */
#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declaraciones/salidas_lista.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/domiciliacion/salidas_73k.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/ordenes_listas.h"
#include "Cliente/programa/cableado.h"

namespace Programa {

namespace {
// The return codes of the form-073 and form-73K lists, to which the declarant
// editor comes back.
constexpr std::int32_t kListaDeclaraciones = 3;
constexpr std::int32_t kListaDeclaraciones73K = 6;

// Asks the census at each call, so both lists get the current count and not one taken at
// installation.
std::int32_t RegistrosCenso() { return gCenso().NumeroDeRegCenso(); }
}  // namespace

void InstalarSalidas() {
    // Code 3 reaches the editor as its Procedencia; the form-73K exit below differs only in
    // passing 6.
    SalidasLista::MostrarDeclarante = [] { return Destinos::EditarDeclarante(kListaDeclaraciones); };
    Salidas73K::MostrarDeclarante = [] { return Destinos::EditarDeclarante(kListaDeclaraciones73K); };
    SalidasLista::MostrarListaCenso = [] {
        // The census command's own result is not used: the list is told true whenever the call
        // returns.
        ComandosCenso::Censo();
        return true;
    };
    Salidas73K::MostrarCensoTeorico = ComandosCenso::CensoTeorico;
    // The generation window returns to the list it came from whichever way it closes.
    SalidasLista::OpcionesGeneracion = [](QWidget* lista) {
        // Two functions are at work: the outer one runs when the list asks for generation, the
        // inner one is handed over to run when that window closes.
        return ComandosGeneracion::OpcionesGeneracion(lista, [] { frmQVListaDeclaraciones::Mostrar(); });
    };
    Salidas73K::OpcionesGeneracion = [](QWidget* lista) {
        return ComandosGeneracion::OpcionesGeneracion(lista, [] { Domiciliacion::MostrarListaDeclaraciones_73K(); });
    };
    SalidasLista::Imprimir = OrdenesImpresion::ImprimirDeclaracion073;
    Salidas73K::Imprimir = OrdenesImpresion::ImprimirDeclaracion73K;
    Salidas73K::PonerComprobacionImpresion = ImprimirQV::PonerComprobacion73K;
    // The batch print ends at the form choice.
    SalidasLista::MostrarImpresionVarias = [](const QString& clave, const QString& permiso) {
        // Destinos is read at this moment, inside the lambda, so the print gets the destination
        // installed by then.
        return OrdenesImpresion::ImprimirVarias073(clave, permiso, Destinos::MostrarEleccionFormulario);
    };
    SalidasLista::MostrarSelectorDeclarantes = [] { Destinos::MostrarSelectorDeclarantes(); };
    Salidas73K::MostrarSelectorDeclarantes = [] { Destinos::MostrarSelectorDeclarantes(); };
    SalidasLista::RegistrosCenso = RegistrosCenso;
    Salidas73K::RegistrosCenso = RegistrosCenso;
}

}  // namespace Programa
