// Start-up of the built program as the user meets it: from its launch to its
// main window painted, beyond the splash window's seconds on screen, at 0,
// 10,000 and 100,000 declarants, with the peak resident memory of the run.
// Each run launches the program of a copy of the program folder on a
// generated user database, under Qt's offscreen platform, with a plugin of
// this benchmark (medida_arranque) that tells when the splash window showed
// and hid and when the main window's first paint ended. The sizes take
// turns; the medians and ranges of the runs are printed.
//
// Arguments: the number of runs of each size (5 without), then the sizes
// (0 10000 100000 without).

#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base_generada.h"
#include "sqlite_directo.h"
#include "turnos.h"

namespace {

namespace fs = std::filesystem;

long long Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A copy of the program folder whose user database holds `declarantes`
// declarants (the delivered one for 0), the language and the update check
// already chosen, as after the first start.
class ProgramaCopiado {
public:
    ProgramaCopiado(const fs::path& raiz, int declarantes)
        : carpeta_(raiz / ("Tarvelo-" + std::to_string(declarantes))) {
        fs::copy(CARPETA_PROGRAMA_ENTREGADA, carpeta_, fs::copy_options::recursive);
        const fs::path base = carpeta_ / "Tablas" / "RIZIVIRI.mdb";
        if (declarantes > 0) {
            const Bench::BaseGenerada generada(declarantes);
            fs::copy_file(generada.Ruta(), base, fs::copy_options::overwrite_existing);
        }
        sqlite3* bd = nullptr;
        Bench::Comprobar(bd, sqlite3_open_v2(base.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
        Bench::Comprobar(bd, sqlite3_exec(bd, "UPDATE T00_GENERAL SET T00_ActOnline = 0", nullptr, nullptr, nullptr));
        sqlite3_close(bd);
    }

    const fs::path& Carpeta() const { return carpeta_; }

private:
    fs::path carpeta_;
};

// One start-up: milliseconds before the splash showed and after it hid until
// the main window was painted, the CPU time of the whole run (the splash's
// seconds included, in which the program mostly waits) and the peak
// resident size in megabytes.
struct Arranque {
    double antes = 0;
    double despues = 0;
    double cpu = 0;
    double picoMb = 0;
};

bool Arrancar(const ProgramaCopiado& programa, Arranque& medida) {
    int tubo[2];
    if (pipe(tubo) != 0) return false;
    const long long inicio = Ahora();
    const pid_t hijo = fork();
    if (hijo < 0) return false;
    if (hijo == 0) {
        dup2(tubo[1], STDERR_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        if (chdir(programa.Carpeta().c_str()) != 0) std::_Exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_PLUGIN_PATH", COMPLEMENTOS_BENCH, 1);
        setenv("QT_QPA_GENERIC_PLUGINS", "medida_arranque", 1);
        const std::string ejecutable = (programa.Carpeta() / "tarvelo").string();
        execl(ejecutable.c_str(), ejecutable.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(tubo[1]);
    std::string salida;
    char trozo[4096];
    for (ssize_t leidos; (leidos = read(tubo[0], trozo, sizeof trozo)) > 0;)
        salida.append(trozo, static_cast<std::size_t>(leidos));
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    if (wait4(hijo, &estado, 0, &uso) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::fprintf(stderr, "the program failed:\n%s\n", salida.c_str());
        return false;
    }
    long long mostrada = 0, oculta = 0, pintada = 0;
    const auto linea = salida.find("MEDIDA_ARRANQUE ");
    if (linea == std::string::npos ||
        std::sscanf(salida.c_str() + linea, "MEDIDA_ARRANQUE %lld %lld %lld", &mostrada, &oculta, &pintada) != 3 ||
        mostrada == 0 || oculta == 0) {
        std::fprintf(stderr, "the program told no start-up:\n%s\n", salida.c_str());
        return false;
    }
    medida.antes = static_cast<double>(mostrada - inicio) / 1e6;
    medida.despues = static_cast<double>(pintada - oculta) / 1e6;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    medida.cpu = ms(uso.ru_utime) + ms(uso.ru_stime);
    medida.picoMb = static_cast<double>(uso.ru_maxrss) / 1024.0;
    return true;
}

struct Medidas {
    std::vector<double> total, antes, despues, cpu, pico;
};

void Informar(int declarantes, const Medidas& m) {
    const Bench::Resumen t = Bench::Resumir(m.total), a = Bench::Resumir(m.antes), d = Bench::Resumir(m.despues),
                         c = Bench::Resumir(m.cpu), p = Bench::Resumir(m.pico);
    std::printf("%7d declarants: %7.1f ms [%.1f-%.1f] (before the splash %.1f, after it %.1f); "
                "cpu of the whole run %.1f ms; peak RSS %.1f MB [%.1f-%.1f]\n",
                declarantes, t.mediana, t.minimo, t.maximo, a.mediana, d.mediana, c.mediana, p.mediana, p.minimo,
                p.maximo);
}

}  // namespace

int main(int argc, char** argv) {
    const int vueltas = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<int> tamanos;
    for (int i = 2; i < argc; ++i) tamanos.push_back(std::atoi(argv[i]));
    if (tamanos.empty()) tamanos = {0, 10000, 100000};

    std::string plantilla = (fs::temp_directory_path() / "tarvelo-arranque-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return 1;
    const fs::path raiz = plantilla;
    int resultado = 0;
    {
        std::vector<std::unique_ptr<ProgramaCopiado>> programas;
        for (int declarantes : tamanos) programas.push_back(std::make_unique<ProgramaCopiado>(raiz, declarantes));
        std::vector<Medidas> medidas(tamanos.size());
        // A first start of each, not counted: the files come into the system's cache.
        Arranque medida;
        for (const auto& programa : programas)
            if (!Arrancar(*programa, medida)) resultado = 1;
        for (int vuelta = 0; vuelta < vueltas && resultado == 0; ++vuelta)
            for (std::size_t i = 0; i < programas.size() && resultado == 0; ++i) {
                if (!Arrancar(*programas[i], medida)) {
                    resultado = 1;
                    break;
                }
                medidas[i].total.push_back(medida.antes + medida.despues);
                medidas[i].antes.push_back(medida.antes);
                medidas[i].despues.push_back(medida.despues);
                medidas[i].cpu.push_back(medida.cpu);
                medidas[i].pico.push_back(medida.picoMb);
            }
        if (resultado == 0) {
            std::printf("Start-up to the main window painted, beyond the splash (median of %d runs [range])\n",
                        vueltas);
            for (std::size_t i = 0; i < tamanos.size(); ++i) Informar(tamanos[i], medidas[i]);
        }
    }
    std::error_code ec;
    fs::remove_all(raiz, ec);
    return resultado;
}
