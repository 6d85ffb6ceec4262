// Export and import of the declarant transfer file as the program runs them,
// beside a plain program that does the same work with SQLite's C API and the
// C++ library alone (its own Windows-1252 conversion, a plain file write):
// - the export of the first 1,000, 10,000, 20,000 and 100,000 declarants of
//   a generated database, each side reading the same rows and writing the same
//   bytes under a temporary name that takes the file's place once synced; and
//   the memory each side adds at its peak, measured in a process of its own;
// - the import of 10,000 lines into an empty database and over a database
//   that holds every NIF of the file, one commit per line.
// The program's runs go through a bare window that is never on screen, so
// that its progress bar is never drawn; bench_exportacion_ventana measures
// the export through its real window in the main window.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "base_generada.h"
#include "comparacion.h"
#include "memoria_proceso.h"
#include "programa_bench.h"
#include "programa_plano.h"
#include "sqlite_directo.h"

using Bench::Comprobar;

namespace {

namespace fs = std::filesystem;

// The export's sizes; 20,000 is that of its goal.
constexpr int kTamanosExportacion[] = {1000, 10000, 20000, 100000};
constexpr int kMayorExportacion = kTamanosExportacion[std::size(kTamanosExportacion) - 1];
constexpr const char* kArgumentoMemoria = "--memoria=";

std::string gGenerada;
QString gCarpeta;

QString EnCarpeta(const char* nombre) { return gCarpeta + QLatin1Char('/') + QLatin1String(nombre); }

// --- Export --------------------------------------------------------------

// The export file window's controls that the program's run reaches.
struct Ventana {
    QWidget ventana;
    QLabel* fichero = new QLabel(&ventana);
    QProgressBar* barra = new QProgressBar(&ventana);
    QCheckBox* automatico = new QCheckBox(&ventana);
    Ventana() {
        fichero->setObjectName(QStringLiteral("lblFichero"));
        barra->setObjectName(QStringLiteral("barProgreso"));
        automatico->setObjectName(QStringLiteral("chkAutomatico"));
        automatico->setChecked(true);
    }
};

// The program's export state holding the first `cuantas` keys.
void ElegirDeclarantes(int cuantas) {
    Comun::Variant claves = Comun::Variant::Arreglo(0, cuantas - 1);
    for (int i = 0; i < cuantas; ++i) claves(i) = std::int32_t{i + 1};
    gExportaciones().vBufferDtes = claves;
}

// The program's run; it reports its own errors to the recorded error dialog.
bool ExportarPrograma(Ventana& ventana, const QString& destino) {
    ventana.fichero->setText(destino);
    return ExporacionQV::ExportarDeclarantes(&ventana.ventana) == ExporacionQV::ResultadoExportacion::Completa;
}

void Fallo(benchmark::State& state) {
    const auto errores = GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError"));
    state.SkipWithError(errores.isEmpty() ? "failed" : errores.constLast().join(' ').toUtf8().constData());
}

void ProgramaExportar(benchmark::State& state, int cuantas) {
    GeneralQV::RutaMdbMod = QString::fromStdString(gGenerada);
    ElegirDeclarantes(cuantas);
    Ventana ventana;
    for (auto _ : state)
        if (!ExportarPrograma(ventana, EnCarpeta("Declaran.txt"))) Fallo(state);
}

void PlanoExportar(benchmark::State& state, int cuantas) {
    const std::string claves = Bench::ClavesJson(cuantas);
    const std::string destino = EnCarpeta("Plano.txt").toStdString();
    try {
        for (auto _ : state) Bench::ExportarPlano(gGenerada, claves, destino);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

QByteArray Leer(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// Both sides write the same bytes, or the comparison means nothing.
bool MismosBytes(int cuantas) {
    ElegirDeclarantes(cuantas);
    Ventana ventana;
    const bool programa = ExportarPrograma(ventana, EnCarpeta("Declaran.txt"));
    Bench::ExportarPlano(gGenerada, Bench::ClavesJson(cuantas), EnCarpeta("Plano.txt").toStdString());
    const QByteArray escrito = Leer(EnCarpeta("Declaran.txt"));
    return programa && escrito.size() == cuantas * 150 && escrito == Leer(EnCarpeta("Plano.txt"));
}

// --- Memory, in a process of its own --------------------------------------

// Run as "--memoria=<programa|plano>:<n> <database> <folder>": one export
// of n declarants after a run of one, printing how many KiB the peak resident
// size rose above what was resident before it.
int MedirMemoria(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string_view pedido = std::string_view(argv[1]).substr(std::string_view(kArgumentoMemoria).size());
    const bool programa = pedido.substr(0, pedido.find(':')) == "programa";
    const int cuantas = std::stoi(std::string(pedido.substr(pedido.find(':') + 1)));
    gGenerada = argv[2];
    gCarpeta = QString::fromLocal8Bit(argv[3]);
    GeneralQV::PonerCarpetaPrograma(gCarpeta);
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
    GeneralQV::RutaMdbMod = QString::fromStdString(gGenerada);
    const QString destino = EnCarpeta(programa ? "MemoriaPrograma.txt" : "MemoriaPlano.txt");

    Ventana ventana;
    bool bien = true;
    long antes = 0;
    if (programa) {
        ElegirDeclarantes(1);
        bien = ExportarPrograma(ventana, destino);
        ElegirDeclarantes(cuantas);
        antes = Bench::EstadoKiB("VmRSS");
        Bench::ReiniciarPico();
        bien = bien && ExportarPrograma(ventana, destino);
    } else {
        Bench::ExportarPlano(gGenerada, Bench::ClavesJson(1), destino.toStdString());
        const std::string claves = Bench::ClavesJson(cuantas);
        antes = Bench::EstadoKiB("VmRSS");
        Bench::ReiniciarPico();
        Bench::ExportarPlano(gGenerada, claves, destino.toStdString());
    }
    if (!bien) return 1;
    std::printf("%ld\n", Bench::EstadoKiB("VmHWM") - antes);
    return 0;
}

// The KiB that one side's export of n declarants adds, from a child process; -1 on failure.
long MemoriaAnadida(const char* programa, const char* lado, int cuantas) {
    QProcess hijo;
    hijo.start(QString::fromLocal8Bit(programa),
               {QStringLiteral("%1%2:%3").arg(QLatin1String(kArgumentoMemoria), QLatin1String(lado)).arg(cuantas),
                QString::fromStdString(gGenerada), gCarpeta});
    if (!hijo.waitForFinished(-1) || hijo.exitCode() != 0) return -1;
    bool numero = false;
    const long kib = hijo.readAllStandardOutput().trimmed().toLong(&numero);
    return numero ? kib : -1;
}

void InformarMemoria(const char* programa) {
    std::printf("\nMemory added at the peak of one export (peak RSS above the RSS before it, own process)\n");
    std::printf("%-12s %14s %14s\n", "declarants", "program", "plain");
    for (int cuantas : kTamanosExportacion) {
        const long enPrograma = MemoriaAnadida(programa, "programa", cuantas);
        const long enPlano = MemoriaAnadida(programa, "plano", cuantas);
        std::printf("%-12d %10.1f MiB %10.1f MiB\n", cuantas, enPrograma / 1024.0, enPlano / 1024.0);
    }
}

// --- Import --------------------------------------------------------------

std::string Entregada() { return std::string(TABLAS_ENTREGADAS) + "/RIZIVIRI.mdb"; }

void Copiar(const std::string& origen, const std::string& destino) {
    fs::copy_file(origen, destino, fs::copy_options::overwrite_existing);
}

// A NIF of eight digits with its right check letter.
QString Nif(int numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1Char(kLetras[numero % 23]));
}

// The transfer file to import: kDeclarantes valid lines, each declarant
// with an operator-company number of its own.
void EscribirFicheroImportacion() {
    QFile fichero(EnCarpeta("Importar.txt"));
    fichero.open(QIODevice::WriteOnly);
    for (int i = 1; i <= Bench::kDeclarantes; ++i)
        fichero.write(Intercambio::CodificarAnsi(
            QStringLiteral("BOB%1").arg(i, 5, 10, QLatin1Char('0')) + Nif(i) + QStringLiteral("EMPRESA ÑANDÚ %1").arg(i).leftJustified(40) + "CL" +
            QString("MAYOR").leftJustified(30) + "00012" "A " "1 " "3 " "IZQ" "60" "60001" "007" +
            QString("HARRIZURI/PEÑALBERA").leftJustified(25) + "945" "1234567" "\r\n"));
}

// The field's bytes without the blanks that fill it on the right.
std::string_view SinBlancosFinales(std::string_view campo) {
    const auto fin = campo.find_last_not_of(' ');
    return fin == std::string_view::npos ? std::string_view() : campo.substr(0, fin + 1);
}

// The plain program's import: each line's NIF looked up, then the row
// inserted or updated, each statement its own commit unless `unaTransaccion`.
void ImportarPlano(const std::string& base, bool unaTransaccion) {
    sqlite3* bd = nullptr;
    Comprobar(bd, sqlite3_open_v2(base.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_stmt* buscar = nullptr;
    sqlite3_stmt* insertar = nullptr;
    sqlite3_stmt* modificar = nullptr;
    Comprobar(bd, sqlite3_prepare_v2(bd, "SELECT T01_CSDE FROM T01_DECLARANTES WHERE T01_NIF = ?", -1, &buscar,
                                     nullptr));
    Comprobar(bd, sqlite3_prepare_v2(bd,
                                     "INSERT INTO T01_DECLARANTES (T01_NIF, T01_EMPOPE, T01_TIPEMP, T01_NOMBRE, "
                                     "T01_SIGLAS, T01_VIAPUB, T01_NUMERO, T01_LETRA, T01_ESCALE, T01_PISO, "
                                     "T01_MANO, T01_CODPRO, T01_CODPOS, T01_CODMUN, T01_NOMMUN, T01_TELEPRE, "
                                     "T01_TELENUM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                     -1, &insertar, nullptr));
    Comprobar(bd, sqlite3_prepare_v2(bd,
                                     "UPDATE T01_DECLARANTES SET T01_NIF = ?, T01_EMPOPE = ?, T01_TIPEMP = ?, "
                                     "T01_NOMBRE = ?, T01_SIGLAS = ?, T01_VIAPUB = ?, T01_NUMERO = ?, "
                                     "T01_LETRA = ?, T01_ESCALE = ?, T01_PISO = ?, T01_MANO = ?, T01_CODPRO = ?, "
                                     "T01_CODPOS = ?, T01_CODMUN = ?, T01_NOMMUN = ?, T01_TELEPRE = ?, "
                                     "T01_TELENUM = ? WHERE T01_CSDE = ?",
                                     -1, &modificar, nullptr));
    if (unaTransaccion) Comprobar(bd, sqlite3_exec(bd, "BEGIN", nullptr, nullptr, nullptr));
    // Start, width and whether a number, of the fields in the order of the statements.
    static const int kCampos[][3] = {{9, 9, 0},   {2, 7, 0},   {1, 1, 0},   {18, 40, 0}, {58, 2, 0},   {60, 30, 0},
                                     {90, 5, 1},  {95, 2, 0},  {97, 2, 0},  {99, 2, 0},  {101, 3, 0},  {104, 2, 1},
                                     {106, 5, 1}, {111, 3, 1}, {114, 25, 0}, {139, 3, 1}, {142, 7, 1}};
    std::ifstream entrada(EnCarpeta("Importar.txt").toStdString(), std::ios::binary);
    std::string linea;
    std::string texto;
    while (std::getline(entrada, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        linea.resize(148, ' ');
        const std::string_view nif = SinBlancosFinales(std::string_view(linea).substr(8, 9));
        sqlite3_bind_text(buscar, 1, nif.data(), static_cast<int>(nif.size()), SQLITE_TRANSIENT);
        const int clave = sqlite3_step(buscar) == SQLITE_ROW ? sqlite3_column_int(buscar, 0) : 0;
        sqlite3_reset(buscar);
        sqlite3_stmt* stmt = clave == 0 ? insertar : modificar;
        for (int c = 0; c < 17; ++c) {
            const std::string_view valor =
                SinBlancosFinales(std::string_view(linea).substr(kCampos[c][0] - 1, kCampos[c][1]));
            if (kCampos[c][2]) {
                int numero = 0;
                if (const auto cifras = valor.find_first_not_of(' '); cifras != std::string_view::npos)
                    std::from_chars(valor.data() + cifras, valor.data() + valor.size(), numero);
                sqlite3_bind_int(stmt, c + 1, numero);
            } else {
                texto.clear();
                for (char byte : valor) Bench::AnadirUtf8(texto, static_cast<unsigned char>(byte));
                sqlite3_bind_text(stmt, c + 1, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
            }
        }
        if (clave != 0) sqlite3_bind_int(stmt, 18, clave);
        Comprobar(bd, sqlite3_step(stmt));
        sqlite3_reset(stmt);
    }
    if (unaTransaccion) Comprobar(bd, sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr));
    for (sqlite3_stmt* stmt : {buscar, insertar, modificar}) sqlite3_finalize(stmt);
    sqlite3_close(bd);
}

// Each repetition starts from a copy of `base`, made outside the timing.
void ProgramaImportar(benchmark::State& state, const std::string& base) {
    const std::string destino = EnCarpeta("Importada.mdb").toStdString();
    GeneralQV::RutaMdbMod = QString::fromStdString(destino);
    Ventana ventana;
    for (auto _ : state) {
        state.PauseTiming();
        Copiar(base, destino);
        state.ResumeTiming();
        if (!ImportacionQV::Import(EnCarpeta("Importar.txt"), &ventana.ventana).completa) Fallo(state);
    }
}

void PlanoImportar(benchmark::State& state, const std::string& base) {
    const std::string destino = EnCarpeta("Importada.mdb").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        Copiar(base, destino);
        state.ResumeTiming();
        ImportarPlano(destino, false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::ProgramaBench programa(argc, argv);
    if (argc > 1 && std::string_view(argv[1]).starts_with(kArgumentoMemoria)) return MedirMemoria(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir carpeta;
    gCarpeta = carpeta.path();
    GeneralQV::PonerCarpetaPrograma(carpeta.path());
    // The export's overwrite question is always answered yes; an error is
    // recorded instead of shown, and fails the run.
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});

    const auto inicio = std::chrono::steady_clock::now();
    Bench::BaseGenerada generada;
    gGenerada = generada.Ruta();
    Bench::PrepararBaseExportacion(gGenerada, kMayorExportacion);
    GeneralQV::RutaMdbMod = QString::fromStdString(gGenerada);
    for (int cuantas : {kTamanosExportacion[0], kMayorExportacion})
        if (!MismosBytes(cuantas)) {
            std::fprintf(stderr, "the program and the plain program wrote different files\n");
            return 1;
        }
    EscribirFicheroImportacion();
    // The database that already holds every NIF of the file.
    const std::string vacia = Entregada();
    const std::string llena = EnCarpeta("Llena.mdb").toStdString();
    Copiar(vacia, llena);
    ImportarPlano(llena, true);
    std::printf("Prepared databases and files: %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());

    for (int cuantas : kTamanosExportacion) {
        const std::string operacion = "/Exportar" + std::to_string(cuantas);
        benchmark::RegisterBenchmark((Bench::kLadoServidor + operacion).c_str(), ProgramaExportar, cuantas)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((Bench::kLadoDirecto + operacion).c_str(), PlanoExportar, cuantas)
            ->Unit(benchmark::kMillisecond);
    }
    for (auto [nombre, base] : {std::pair{"/ImportarEnVacia", vacia}, std::pair{"/ImportarSustituyendo", llena}}) {
        benchmark::RegisterBenchmark((Bench::kLadoServidor + std::string(nombre)).c_str(), ProgramaImportar, base)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((Bench::kLadoDirecto + std::string(nombre)).c_str(), PlanoImportar, base)
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    }
    Bench::ReporteComparado reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    InformarMemoria(argv[0]);
    return 0;
}
