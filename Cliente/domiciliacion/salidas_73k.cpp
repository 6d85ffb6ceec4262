/*
 * Thin functions that pass the form-73K windows' exits on to the declarant, census and generation
 * commands.
 */
#include "salidas_73k.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/comandos_generacion.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/domiciliacion/entrada_73k.h"

namespace Salidas73K {

namespace {
// The return code of the form-73K list.
constexpr std::int32_t kListaDeclaraciones73K = 6;
}  // namespace

bool MostrarDeclarante() { return Destinos::EditarDeclarante(kListaDeclaraciones73K); }

// The callback reopens the form-73K list, so the generation window, which serves both forms, comes
// back to the right one. False means that it did not take over.
bool OpcionesGeneracion(QWidget* lista) {
    return ComandosGeneracion::OpcionesGeneracion(lista, [] { Domiciliacion::MostrarListaDeclaraciones_73K(); });
}

void MostrarCensoTeorico(std::int32_t ejercicio, std::int16_t periodo) {
    ComandosCenso::CensoTeorico(ejercicio, periodo);
}

void MostrarSelectorDeclarantes() { Destinos::MostrarSelectorDeclarantes(); }

std::int32_t RegistrosCenso() { return gCenso().NumeroDeRegCenso(); }

}  // namespace Salidas73K
