/*
 * Pairs the benchmark results by operation while they are reported, then prints a comparison
 * table. Each accepted run overwrites the stored times of its side, so the last one stands until
 * Finalize reads them.
 */
#include "comparacion.h"

#include <cstdio>

namespace Bench {

void ReporteComparado::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the median comes after the single runs and stands.
        const bool mediana = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type != Run::RT_Iteration && !mediana) || run.error_occurred) continue;
        const std::string nombre = run.run_name.function_name;
        const auto barra = nombre.find('/');
        // "Veldat/Leer" becomes side "Veldat" and operation "Leer"; a name without a slash stays
        // out of the table.
        if (barra == std::string::npos) continue;
        const std::string lado = nombre.substr(0, barra);
        const std::string operacion = nombre.substr(barra + 1);
        // The map sorts by name, so this list keeps the order in which operations first appeared.
        if (!operaciones_.count(operacion)) orden_.push_back(operacion);
        Tiempos& t = operaciones_[operacion];
        const bool servidor = lado == kLadoServidor;
        (servidor ? t.servidor : t.directo) = run.GetAdjustedRealTime();
        (servidor ? t.servidorCpu : t.directoCpu) = run.GetAdjustedCPUTime();
        t.unidad = benchmark::GetTimeUnitString(run.time_unit);
    }
}

void ReporteComparado::Finalize() {
    ConsoleReporter::Finalize();
    // An operation without a direct time gets the ratio 0.00 instead of a division by zero.
    auto razon = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\n%-26s %14s %14s %8s %8s\n", "operation", kLadoServidor, kLadoDirecto, "ratio", "cpu");
    for (const std::string& operacion : orden_) {
        const Tiempos& t = operaciones_[operacion];
        std::printf("%-26s %11.1f %-2s %11.1f %-2s %8.2f %8.2f\n", operacion.c_str(), t.servidor, t.unidad.c_str(),
                    t.directo, t.unidad.c_str(), razon(t.servidor, t.directo), razon(t.servidorCpu, t.directoCpu));
    }
}

}  // namespace Bench
