// The program's long lists beside the data-server calls they rest on: the
// declarant chooser's fill at 1,000, 10,000 and 100,000 declarants, and the
// refill of the form-073 and form-73K lists of a declarant with 2,000
// declarations of each form. Each case runs in a process of its own, so that
// the memory one leaves in the heap does not hide what the next one adds.
//
// Times: the median and the range of alternate turns of both sides, wall
// clock and the main thread's CPU time. Memory: the growth of the peak
// resident set during one server call alone, and during one fill after it
// (the fill's own server call reuses the heap the first one left), so that
// the second figure is what the fill adds to its server call.

#include <QApplication>
#include <QPushButton>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"
#include "Cliente/programa/cableado.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "base_generada.h"
#include "memoria_proceso.h"

namespace {

constexpr int kDeclaracionesLargas = 2000;
// Declarants of the small database on which every case first warms up.
constexpr int kDeclarantesCalentar = 100;

// A side's time: wall clock and the main thread's CPU, in milliseconds.
struct Tiempo {
    double pared = 0;
    double cpu = 0;
};

double Ahora(clockid_t reloj) {
    timespec t{};
    clock_gettime(reloj, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Tiempo Medir(const std::function<void()>& trabajo) {
    const double pared = Ahora(CLOCK_MONOTONIC);
    const double cpu = Ahora(CLOCK_THREAD_CPUTIME_ID);
    trabajo();
    return {Ahora(CLOCK_MONOTONIC) - pared, Ahora(CLOCK_THREAD_CPUTIME_ID) - cpu};
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long Kb(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.compare(0, campo.size() + 1, campo + ":") == 0) return std::stol(linea.substr(campo.size() + 1));
    return 0;
}

// Megabytes by which the peak resident set grows during `trabajo`.
double PicoAnadido(const std::function<void()>& trabajo) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the present
    const long antes = Kb("VmRSS");
    trabajo();
    return static_cast<double>(Kb("VmHWM") - antes) / 1024.0;
}

struct Resumen {
    double mediana;
    double minimo;
    double maximo;
};

Resumen Resumir(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    return {valores[valores.size() / 2], valores.front(), valores.back()};
}

// A side's turns, summed up.
struct Tiempos {
    std::vector<double> pared;
    std::vector<double> cpu;

    void Anadir(const Tiempo& t) {
        pared.push_back(t.pared);
        cpu.push_back(t.cpu);
    }
    std::string Texto() const {
        const Resumen p = Resumir(pared), c = Resumir(cpu);
        char texto[128];
        std::snprintf(texto, sizeof texto, "%9.2f [%.2f-%.2f]  cpu %9.2f [%.2f-%.2f]", p.mediana, p.minimo, p.maximo,
                      c.mediana, c.minimo, c.maximo);
        return texto;
    }
    double Mediana() const { return Resumir(pared).mediana; }
    double MedianaCpu() const { return Resumir(cpu).mediana; }
};

// What the user waits for after the fill: its first paint.
void Pintar() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// One side of a comparison: its work, timed, and what undoes it before the
// next turn, untimed (what the work made is released there, by both sides).
struct Lado {
    std::function<void()> hacer;
    std::function<void()> deshacer;
};

// Alternate turns of the server call, of the fill and of the first paint that
// follows it, and the memory of the server call and of the fill measured once
// before them.
void Comparar(const std::string& caso, int vueltas, const Lado& servidor, const Lado& relleno) {
    const double memoriaServidor = PicoAnadido(servidor.hacer);
    servidor.deshacer();
    const double memoriaRelleno = PicoAnadido(relleno.hacer);
    Pintar();
    relleno.deshacer();
    Tiempos ladoServidor, ladoRelleno, ladoPintura;
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        ladoServidor.Anadir(Medir(servidor.hacer));
        servidor.deshacer();
        ladoRelleno.Anadir(Medir(relleno.hacer));
        ladoPintura.Anadir(Medir(Pintar));
        relleno.deshacer();
    }
    std::printf("%s (median of %d turns [range], ms)\n"
                "  server call %s  peak RSS +%.1f MB\n"
                "  fill        %s  peak RSS +%.1f MB over the server call's\n"
                "  first paint %s\n"
                "  fill / server call: %.2f, cpu %.2f; with the first paint %.2f, cpu %.2f\n",
                caso.c_str(), vueltas, ladoServidor.Texto().c_str(), memoriaServidor, ladoRelleno.Texto().c_str(),
                memoriaRelleno, ladoPintura.Texto().c_str(), ladoRelleno.Mediana() / ladoServidor.Mediana(),
                ladoRelleno.MedianaCpu() / ladoServidor.MedianaCpu(),
                (ladoRelleno.Mediana() + ladoPintura.Mediana()) / ladoServidor.Mediana(),
                (ladoRelleno.MedianaCpu() + ladoPintura.MedianaCpu()) / ladoServidor.MedianaCpu());
    std::fflush(stdout);
}

GeneralQV::VentanaTarea* Cargada(const char* nombre) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return GeneralQV::VentanaTarea::Cargada(QLatin1String(nombre));
}

// Loading the chooser: the list read, its rows shown by NIF and the first
// selected.
void AbrirElegidor() { frmQVListaDeclarantes::Mostrar(); }

// Its cancel, which closes it.
void CerrarElegidor() {
    Cargada("frmQVListaDeclarantes")->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Elegidor(int declarantes) {
    const Bench::BaseGenerada base(declarantes);
    GeneralQV::RutaMdbMod = QString::fromStdString(base.Ruta());
    const int vueltas = declarantes >= 100000 ? 7 : declarantes >= 10000 ? 21 : 51;
    Comun::Variant lista;
    Comparar("Declarant chooser, " + std::to_string(declarantes) + " declarants", vueltas,
             {[&lista] { lista = gListaDeclarantes().ObtenerDeclarantes(); }, [&lista] { lista = Comun::Variant(); }},
             {AbrirElegidor, CerrarElegidor});
}

// The refill of each declaration list of the declarant with the long
// history, already open, beside the server calls that the refill makes.
void Listas(const Bench::BaseGenerada& base) {
    gDeclarante().CSDE = base.DeclaranteLargo();
    gDeclarante().InicializaDatos();
    const std::string de = " list, a declarant with " + std::to_string(kDeclaracionesLargas) + " declarations";

    frmQVListaDeclaraciones::Mostrar();
    auto* lista073 = qobject_cast<frmQVListaDeclaraciones*>(Cargada("frmQVListaDeclaraciones"));
    // Both sides replace the buffer they filled the turn before; the refill
    // replaces its rows too.
    const auto nada = [] {};
    Comparar("Form-073" + de, 21, {[] { gListaDeclaraciones().RellenarDeclaraciones(0, 0); }, nada},
             {[lista073] {
                  gListaDeclaraciones().RellenarDeclaraciones(0, 0);
                  lista073->RellenarListaDeclaraciones();
              },
              nada});

    frmQVListaDeclaraciones_73K::Mostrar();
    auto* lista73K = qobject_cast<frmQVListaDeclaraciones_73K*>(Cargada("frmQVListaDeclaraciones_73K"));
    // The list, then the machines, the count and the census of the
    // declaration the refill selects (the latest) for its panel and buttons.
    const auto servidor73K = [] {
        cQVListaDeclaraciones& listas = gListaDeclaraciones();
        listas.RellenarDeclaraciones_73K(0, 0);
        const Comun::Variant& declaraciones = listas.BufferDeclaraciones_73K;
        listas.SelCSCI = declaraciones(0, declaraciones.UBound(2)).CLng();
        gMaquinas_73K().RellenarMaquinas_73K();
        listas.NumeroDeDeclaraciones_73K(0, 0);
        (void)gCenso().NumeroDeRegCenso();
        listas.SelCSCI = 0;
    };
    Comparar("Form-73K" + de, 21, {servidor73K, nada},
             {[lista73K] {
                  gListaDeclaraciones().RellenarDeclaraciones_73K(0, 0);
                  lista73K->RellenarListaDeclaraciones();
              },
              [] { gListaDeclaraciones().SelCSCI = 0; }});
}

// One case in a process of its own: the program's windows first warm up on
// a small database (fonts, styles, the server's first load), then the case.
void Caso(int declarantes) {
    Bench::MemoriaDelPrograma();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nombre[] = "bench_listas";
    char* argv[] = {nombre, nullptr};
    QApplication aplicacion(argc, argv);
    Programa::Cablear();
    GeneralQV::RutaMdbLec = QStringLiteral(TABLAS_ENTREGADAS "/VUDUDODU.mdb");
    const bool listas = declarantes == 0;
    const Bench::BaseGenerada calentar(kDeclarantesCalentar, listas ? kDeclaracionesLargas : 0);
    GeneralQV::RutaMdbMod = QString::fromStdString(calentar.Ruta());
    MDIQV principal;
    principal.show();
    Pintar();
    gListaDeclarantes().Modo = 0;
    AbrirElegidor();
    Pintar();
    CerrarElegidor();
    if (listas) {
        Listas(calentar);
        return;
    }
    Elegidor(declarantes);
}

}  // namespace

// Arguments: the cases to run, as declarant counts of the chooser or
// "listas" for the declaration lists; all of them without arguments.
int main(int argc, char** argv) {
    std::printf("Lists beside their data-server calls; every case in a fresh process.\n");
    // 0: the declaration lists.
    std::vector<int> casos;
    for (int i = 1; i < argc; ++i) casos.push_back(std::string(argv[i]) == "listas" ? 0 : std::stoi(argv[i]));
    if (casos.empty()) casos = {1000, 10000, 100000, 0};
    for (int declarantes : casos) {
        std::fflush(stdout);
        const pid_t hijo = fork();
        if (hijo < 0) return 1;
        if (hijo == 0) {
            Caso(declarantes);
            std::fflush(stdout);
            // The windows go with the process: nothing is left to tidy.
            std::_Exit(0);
        }
        int estado = 0;
        if (waitpid(hijo, &estado, 0) < 0 || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return 1;
    }
    return 0;
}
