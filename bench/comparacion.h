#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Bench {

// Prefixes of the two sides of each operation: "Veldat/Operacion" and
// "SQLite/Operacion".
inline constexpr const char* kLadoServidor = "Veldat";
inline constexpr const char* kLadoDirecto = "SQLite";

// The console report, and at the end one line per operation with the time of
// each side (the median when the runs are repeated) and the ratio server /
// direct, of the wall-clock times and of the CPU times; on a busy machine the
// second is the steadier (the first also counts waits for the disk).
class ReporteComparado : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Tiempos {
        double servidor = 0;
        double directo = 0;
        double servidorCpu = 0;
        double directoCpu = 0;
        std::string unidad;
    };
    std::map<std::string, Tiempos> operaciones_;
    std::vector<std::string> orden_;
};

}  // namespace Bench
