// The declarant chooser's fill on the generated database of 10,000
// declarants, beside the one data-server call that it rests on and one
// province-name look-up (the fill once asked one per row).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cstdio>
#include <string>

#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "base_generada.h"
#include "memoria_estable.h"

namespace {

void ObtenerDeclarantes(benchmark::State& estado) {
    for (auto _ : estado) benchmark::DoNotOptimize(gListaDeclarantes().ObtenerDeclarantes());
}

void NombreProvincia(benchmark::State& estado) {
    for (auto _ : estado) benchmark::DoNotOptimize(GeneralQV::NombreProvincia(48));
}

// Loading the chooser: the list read, 10,000 rows added, sorted and the
// first selected. Its cancel, which closes it, is not timed.
void LlenarElegidor(benchmark::State& estado) {
    gListaDeclarantes().Modo = 0;
    for (auto _ : estado) {
        frmQVListaDeclarantes::Mostrar();
        estado.PauseTiming();
        for (QMdiSubWindow* hija : MDIQV::Principal().Marco()->subWindowList())
            hija->widget()->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Bench::FijarMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    Bench::BaseGenerada base;
    GeneralQV::RutaMdbMod = QString::fromStdString(base.Ruta());
    GeneralQV::RutaMdbLec = QStringLiteral(TABLAS_ENTREGADAS "/VUDUDODU.mdb");
    std::printf("Generated user database: %d declarants\n", Bench::kDeclarantes + 1);
    MDIQV principal;

    benchmark::RegisterBenchmark("Cliente/ObtenerDeclarantes", ObtenerDeclarantes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Cliente/NombreProvincia", NombreProvincia)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Cliente/LlenarElegidorDeclarantes", LlenarElegidor)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
