/*
 * Leaves in gCenso where the census was asked from, and for the theoretical census its year and
 * quarter, then opens the window.
 */
#include "comandos_censo.h"

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVCensoTeorico.h"
#include "Cliente/censo/frmQVListaCenso.h"
#include "Comun/ganchos.h"

namespace ComandosCenso {

namespace {
constexpr std::int32_t kListaDeclaraciones = 3;
constexpr std::int32_t kListaDeclaraciones73K = 6;
}  // namespace

void Censo() {
    Comun::Ganchos::PunteroOcupado ocupado;
    gCenso().Procedencia = kListaDeclaraciones;
    frmQVListaCenso::Mostrar();
}

void CensoTeorico(std::int32_t ejercicio, std::int16_t periodo) {
    gCenso().Procedencia = kListaDeclaraciones73K;
    // Set before the window is shown, because its loading computes the census from these two
    // values.
    gCenso().Ejercicio = ejercicio;
    gCenso().Periodo = periodo;
    frmQVCensoTeorico::Mostrar();
}

}  // namespace ComandosCenso
