// The program's long lists beside the data-server calls they rest on: the
// declarant chooser's fill at 1,000, 10,000 and 100,000 declarants, and the
// refill of the form-073 and form-73K lists of a declarant with 2,000
// declarations of each form. Then each as the user waits for it, from its
// command until painted: the chooser from the main window's menu command
// beside SQLite's own read of the same rows, the declaration lists from the
// choice of their form beside the server calls of their refill. Each case
// runs in a process of its own, on the program's heap settings, so that the
// memory one leaves in the heap does not hide what the next one adds.
//
// Times: the median and the range of alternate turns of both sides, wall
// clock and the main thread's CPU time. Memory: the growth of the peak
// resident set during one server call alone, and during one fill after it
// (the fill's own server call reuses the heap the first one left), so that
// the second figure is what the fill adds to its server call.

#include <sqlite3.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "base_generada.h"
#include "memoria_proceso.h"
#include "programa_bench.h"
#include "sqlite_directo.h"
#include "turnos.h"

namespace {

constexpr int kDeclaracionesLargas = 2000;
// The rows of the declarant list, as the data server reads them.
constexpr const char* kListaDeclarantes =
    "SELECT T01_CSDE, T01_NIF, T01_NOMBRE, T01_NOMMUN, T01_CODPRO FROM T01_DECLARANTES ORDER BY T01_NIF";
// Declarants of the small database on which every case first warms up.
constexpr int kDeclarantesCalentar = 100;

using Bench::Medir;
using Bench::Tiempos;

// Megabytes by which the peak resident set grows during `trabajo`.
double PicoAnadido(const std::function<void()>& trabajo) {
    Bench::ReiniciarPico();
    const long antes = Bench::EstadoKiB("VmRSS");
    trabajo();
    return static_cast<double>(Bench::EstadoKiB("VmHWM") - antes) / 1024.0;
}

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

// Alternate turns of a baseline and of a command until its window is
// painted, as the user waits for it.
void CompararOrden(const std::string& caso, int vueltas, const char* base, const Lado& referencia, const Lado& orden) {
    Tiempos ladoReferencia, ladoOrden;
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        ladoReferencia.Anadir(Medir(referencia.hacer));
        referencia.deshacer();
        ladoOrden.Anadir(Medir([&orden] {
            orden.hacer();
            Pintar();
        }));
        orden.deshacer();
    }
    std::printf("%s, from its command until painted (median of %d turns [range], ms)\n"
                "  %-24s %s\n"
                "  %-24s %s\n"
                "  command / %s: %.2f, cpu %.2f\n",
                caso.c_str(), vueltas, base, ladoReferencia.Texto().c_str(), "command until painted",
                ladoOrden.Texto().c_str(), base, ladoOrden.Mediana() / ladoReferencia.Mediana(),
                ladoOrden.MedianaCpu() / ladoReferencia.MedianaCpu());
    std::fflush(stdout);
}

// Where SQLite's read leaves a sum of what it read, so that no read is left out.
volatile std::size_t gLeidoSqlite = 0;

// SQLite's own read of every row of a query, on a connection opened as the
// data server opens its own: each value read once, nothing kept.
void LeerConSqlite(const std::string& base, const char* sql) {
    sqlite3* bd = nullptr;
    Bench::Comprobar(bd, sqlite3_open_v2(base.c_str(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    sqlite3_stmt* stmt = nullptr;
    Bench::Comprobar(bd, sqlite3_prepare_v2(bd, sql, -1, &stmt, nullptr));
    const int columnas = sqlite3_column_count(stmt);
    std::size_t leido = 0;
    int paso;
    while ((paso = sqlite3_step(stmt)) == SQLITE_ROW)
        for (int c = 0; c < columnas; ++c) {
            sqlite3_value* valor = sqlite3_column_value(stmt, c);
            if (sqlite3_value_type(valor) == SQLITE_INTEGER)
                leido += static_cast<std::size_t>(sqlite3_value_int64(valor));
            else if (sqlite3_value_text(valor))
                leido += static_cast<std::size_t>(sqlite3_value_bytes(valor));
        }
    Bench::Comprobar(bd, paso);
    sqlite3_finalize(stmt);
    sqlite3_close(bd);
    gLeidoSqlite = leido;
}

GeneralQV::VentanaTarea* Cargada(const char* nombre) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return GeneralQV::VentanaTarea::Cargada(QLatin1String(nombre));
}

// Loading the chooser: the list read, its rows shown by NIF and the first
// selected.
void AbrirElegidor() { frmQVListaDeclarantes::Mostrar(); }

// A task window closed from its frame, as by its close button.
void Cerrar(const char* nombre) {
    Cargada(nombre)->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Its cancel, which closes it.
void CerrarElegidor() {
    Cargada("frmQVListaDeclarantes")->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window's command that opens the chooser: it reads the list to
// check it, then the chooser reads it again and shows it.
void OrdenAbrirDeclarante(const MDIQV& principal) {
    principal.findChild<QAction*>(QStringLiteral("mnuAbrDec"))->trigger();
}

void Elegidor(const MDIQV& principal, int declarantes) {
    const Bench::BaseGenerada base(declarantes);
    GeneralQV::RutaMdbMod = QString::fromStdString(base.Ruta());
    const int vueltas = declarantes >= 100000 ? 7 : declarantes >= 10000 ? 21 : 51;
    const std::string caso = "Declarant chooser, " + std::to_string(declarantes) + " declarants";
    Comun::Variant lista;
    Comparar(caso, vueltas,
             {[&lista] { lista = gListaDeclarantes().ObtenerDeclarantes(); }, [&lista] { lista = Comun::Variant(); }},
             {AbrirElegidor, CerrarElegidor});
    const std::string ruta = base.Ruta();
    CompararOrden(caso, vueltas, "SQLite's read of the rows",
                  {[&ruta] { LeerConSqlite(ruta, kListaDeclarantes); }, [] {}},
                  {[&principal] { OrdenAbrirDeclarante(principal); }, CerrarElegidor});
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

    // From their command, the choice of the form for the open declarant,
    // until painted; closed from its frame, each leads back to the main
    // window (the form-073 list through the chooser).
    Cerrar("frmQVListaDeclaraciones");
    CerrarElegidor();
    Cerrar("frmQVListaDeclaraciones_73K");
    const auto desdeOrden = [](int formulario) {
        return [formulario] {
            GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptDecl"), formulario);
            Destinos::MostrarEleccionFormulario();
        };
    };
    CompararOrden("Form-073" + de, 21, "server calls of the refill",
                  {[] { gListaDeclaraciones().RellenarDeclaraciones(0, 0); }, nada},
                  {desdeOrden(0), [] {
                       Cerrar("frmQVListaDeclaraciones");
                       CerrarElegidor();
                   }});
    CompararOrden("Form-73K" + de, 21, "server calls of the refill", {servidor73K, nada},
                  {desdeOrden(1), [] { Cerrar("frmQVListaDeclaraciones_73K"); }});
}

// One case in a process of its own: the program's windows first warm up on
// a small database (fonts, styles, the server's first load), then the case.
void Caso(int declarantes) {
    int argc = 1;
    char nombre[] = "bench_listas";
    char* argv[] = {nombre, nullptr};
    const Bench::ProgramaBench programa(argc, argv);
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
    Elegidor(principal, declarantes);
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
