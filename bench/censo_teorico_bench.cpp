// The theoretical census window's fill for the declarant with 200 form-73K
// declarations, beside the data server's computation alone. The window adds
// the list rows and no server call of its own per row.

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/censo/ventana_censo_teorico.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "bench/base_generada.h"
#include "bench/programa_bench.h"

namespace {

constexpr int kVueltas = 50;
// Past the last declaration: the whole history is replayed.
constexpr std::int32_t kEjercicio = 2100;
constexpr std::int16_t kPeriodo = 4;

double Mediana(std::vector<double> tiempos) {
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos[tiempos.size() / 2];
}

template <typename Trabajo>
double Ms(Trabajo&& trabajo) {
    QElapsedTimer reloj;
    reloj.start();
    trabajo();
    return static_cast<double>(reloj.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::ProgramaBench programa(argc, argv);
    const Bench::BaseGenerada base;
    GeneralQV::RutaMdbMod = QString::fromStdString(base.Ruta());
    gDeclarante().CSDE = base.DeclaranteGrande();

    ComandosCenso::CensoTeorico(kEjercicio, kPeriodo);
    auto* ventana = qobject_cast<VentanaCensoTeorico*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmQVCensoTeorico")) return w;
        return static_cast<QWidget*>(nullptr);
    }());
    if (!ventana) {
        std::fprintf(stderr, "la ventana del censo teórico no se abrió\n");
        return 1;
    }

    // Turn about, so that both sides meet the same state of the caches.
    std::vector<double> servidor, relleno, registro;
    for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
        // The server call as the census record makes it: object, path, call, release.
        servidor.push_back(Ms([&] {
            auto censo = Comun::CrearObjeto<Comun::_cQVCenso>("Veldat.cQVCenso");
            censo->mdbmod(GeneralQV::RutaMdbMod.toStdString());
            Comun::Variant incidencias;
            Comun::Variant teorico;
            censo->ObtenerListaCensoTeorico(base.DeclaranteGrande(), kEjercicio, kPeriodo, incidencias, teorico);
        }));
        relleno.push_back(Ms([&] { ventana->RellenarCenso(); }));
        // The same computation through the census record, without the list.
        registro.push_back(Ms([&] { gCenso().RellenarCensoTeorico(); }));
    }
    const auto* lista = ventana->findChild<QTreeWidget*>(QStringLiteral("lsvCenso"));

    std::printf("Censo teórico, declarante con %d declaraciones 73K (mediana de %d vueltas alternas)\n",
                Bench::kDeclaraciones73KGrande, kVueltas);
    const double s = Mediana(servidor);
    const double r = Mediana(relleno);
    std::printf("  ObtenerListaCensoTeorico solo:      %8.2f ms\n", s);
    std::printf("  relleno de la ventana (%3d filas):  %8.2f ms\n", lista->topLevelItemCount(), r);
    std::printf("  la llamada del registro del censo:  %8.2f ms\n", Mediana(registro));
    std::printf("  ventana / servidor:                 %8.2f  (objetivo <= 1.30)\n", r / s);
    delete ventana;
    return 0;
}
