// Export and import of the declarant transfer file as the program runs them,
// beside the same work written directly on SQLite's C API: the export reads
// the chosen declarants in one query and writes the file in their order; the
// import looks each NIF up and inserts or updates it, one commit per line.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "base_generada.h"
#include "comparacion.h"
#include "sqlite_directo.h"

using Bench::Comprobar;

namespace {

namespace fs = std::filesystem;

std::string gGenerada;
QTemporaryDir* gCarpeta = nullptr;

QString EnCarpeta(const char* nombre) { return gCarpeta->filePath(QLatin1String(nombre)); }

// A NIF of eight digits with its right check letter.
QString Nif(int numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1Char(kLetras[numero % 23]));
}

// The transfer file to import: kDeclarantes valid lines.
void EscribirFicheroImportacion() {
    QFile fichero(EnCarpeta("Importar.txt"));
    fichero.open(QIODevice::WriteOnly);
    for (int i = 1; i <= Bench::kDeclarantes; ++i)
        fichero.write(Intercambio::CodificarAnsi(
            "B" "OB12345" + Nif(i) + QStringLiteral("EMPRESA ÑANDÚ %1").arg(i).leftJustified(40) + "CL" +
            QString("MAYOR").leftJustified(30) + "00012" "A " "1 " "3 " "IZQ" "60" "60001" "007" +
            QString("OÑATI").leftJustified(25) + "945" "1234567" "\r\n"));
}

void Copiar(const std::string& origen, const std::string& destino) {
    fs::copy_file(origen, destino, fs::copy_options::overwrite_existing);
}

std::string Entregada() { return std::string(TABLAS_ENTREGADAS) + "/RIZIVIRI.mdb"; }

void Fallo(benchmark::State& state) {
    const auto errores = GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError"));
    state.SkipWithError(errores.isEmpty() ? "failed" : errores.constLast().join(' ').toUtf8().constData());
}

// The window controls that the runs reach: automatic replacement on.
struct Ventana {
    QWidget ventana;
    QLabel* fichero = new QLabel(&ventana);
    QCheckBox* automatico = new QCheckBox(&ventana);
    Ventana() {
        fichero->setObjectName(QStringLiteral("lblFichero"));
        automatico->setObjectName(QStringLiteral("chkAutomatico"));
        automatico->setChecked(true);
    }
};

// --- Export --------------------------------------------------------------

void ProgramaExportar(benchmark::State& state) {
    GeneralQV::RutaMdbMod = QString::fromStdString(gGenerada);
    Comun::Variant claves = Comun::Variant::Arreglo(0, Bench::kDeclarantes - 1);
    for (int i = 0; i < Bench::kDeclarantes; ++i) claves(i) = std::int32_t{i + 1};
    gExportaciones().vBufferDtes = claves;
    Ventana ventana;
    ventana.fichero->setText(EnCarpeta("Declaran.txt"));
    for (auto _ : state)
        if (ExporacionQV::ExportarDeclarantes(&ventana.ventana) != ExporacionQV::ResultadoExportacion::Completa)
            Fallo(state);
}

void DirectoExportar(benchmark::State& state) {
    static const int kAnchos[] = {1, 7, 9, 40, 2, 30, 5, 2, 2, 2, 3, 2, 5, 3, 25, 3, 7};
    static const bool kNumeros[] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1};
    std::string claves = "[";
    for (int clave = 1; clave <= Bench::kDeclarantes; ++clave) claves += (clave > 1 ? "," : "") + std::to_string(clave);
    claves += "]";
    for (auto _ : state) {
        sqlite3* bd = nullptr;
        Comprobar(bd, sqlite3_open_v2(gGenerada.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
        sqlite3_stmt* stmt = nullptr;
        Comprobar(bd, sqlite3_prepare_v2(bd,
                                         "SELECT T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE, T01_SIGLAS, "
                                         "T01_VIAPUB, T01_NUMERO, T01_LETRA, T01_ESCALE, T01_PISO, T01_MANO, "
                                         "T01_CODPRO, T01_CODPOS, T01_CODMUN, T01_NOMMUN, T01_TELEPRE, T01_TELENUM "
                                         "FROM T01_DECLARANTES WHERE T01_CSDE IN (SELECT value FROM json_each(?))",
                                         -1, &stmt, nullptr));
        sqlite3_bind_text(stmt, 1, claves.c_str(), static_cast<int>(claves.size()), SQLITE_STATIC);
        // The lines by key, written in the order of the keys.
        std::map<int, QString> lineas;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QString linea;
            for (int c = 0; c < 17; ++c) {
                if (kNumeros[c])
                    linea += QString::number(sqlite3_column_int(stmt, c + 1)).rightJustified(kAnchos[c], QLatin1Char('0'));
                else
                    linea += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c + 1)))
                                 .left(kAnchos[c])
                                 .leftJustified(kAnchos[c]);
            }
            lineas.emplace(sqlite3_column_int(stmt, 0), linea);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(bd);
        QSaveFile salida(EnCarpeta("Directo.txt"));
        salida.open(QIODevice::WriteOnly);
        for (const auto& [clave, linea] : lineas) salida.write(Intercambio::CodificarAnsi(linea + QStringLiteral("\r\n")));
        salida.commit();
    }
}

// --- Import --------------------------------------------------------------

// Each iteration starts from a copy of `base`, made outside the timing.
void ProgramaImportar(benchmark::State& state, const std::string& base) {
    const std::string destino = EnCarpeta("Importada.mdb").toStdString();
    GeneralQV::RutaMdbMod = QString::fromStdString(destino);
    Ventana ventana;
    for (auto _ : state) {
        state.PauseTiming();
        Copiar(base, destino);
        state.ResumeTiming();
        if (!ImportacionQV::Import(EnCarpeta("Importar.txt"), &ventana.ventana)) Fallo(state);
    }
}

void DirectoImportar(benchmark::State& state, const std::string& base) {
    const std::string destino = EnCarpeta("Importada.mdb").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        Copiar(base, destino);
        state.ResumeTiming();
        sqlite3* bd = nullptr;
        Comprobar(bd, sqlite3_open_v2(destino.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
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
        QFile entrada(EnCarpeta("Importar.txt"));
        entrada.open(QIODevice::ReadOnly);
        // Starts and widths of the fields in the order of the statements.
        static const int kCampos[][3] = {{9, 9, 0},    {2, 7, 0},    {1, 1, 0},   {18, 40, 0}, {58, 2, 0},  {60, 30, 0},
                                         {90, 5, 1},   {95, 2, 0},   {97, 2, 0},  {99, 2, 0},  {101, 3, 0}, {104, 2, 1},
                                         {106, 5, 1},  {111, 3, 1},  {114, 25, 0}, {139, 3, 1}, {142, 7, 1}};
        while (!entrada.atEnd()) {
            const QString linea = Intercambio::DecodificarAnsi(entrada.readLine().chopped(2));
            const QByteArray nif = linea.mid(8, 9).toUtf8();
            sqlite3_bind_text(buscar, 1, nif.constData(), static_cast<int>(nif.size()), SQLITE_TRANSIENT);
            const int clave = sqlite3_step(buscar) == SQLITE_ROW ? sqlite3_column_int(buscar, 0) : 0;
            sqlite3_reset(buscar);
            sqlite3_stmt* stmt = clave == 0 ? insertar : modificar;
            for (int c = 0; c < 17; ++c) {
                const QString valor = linea.mid(kCampos[c][0] - 1, kCampos[c][1]);
                if (kCampos[c][2]) {
                    sqlite3_bind_int(stmt, c + 1, valor.toInt());
                } else {
                    const QByteArray texto = valor.trimmed().toUtf8();
                    sqlite3_bind_text(stmt, c + 1, texto.constData(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
                }
            }
            if (clave != 0) sqlite3_bind_int(stmt, 18, clave);
            Comprobar(bd, sqlite3_step(stmt));
            sqlite3_reset(stmt);
        }
        for (sqlite3_stmt* stmt : {buscar, insertar, modificar}) sqlite3_finalize(stmt);
        sqlite3_close(bd);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir carpeta;
    gCarpeta = &carpeta;
    GeneralQV::PonerCarpetaPrograma(carpeta.path());
    // The export's overwrite question is always answered yes; an error is
    // recorded instead of shown, and fails the run.
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});

    const auto inicio = std::chrono::steady_clock::now();
    Bench::BaseGenerada generada;
    gGenerada = generada.Ruta();
    {
        // The file has seven digits for a phone number.
        sqlite3* bd = nullptr;
        Comprobar(bd, sqlite3_open_v2(gGenerada.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
        Comprobar(bd, sqlite3_exec(bd, "UPDATE T01_DECLARANTES SET T01_TELENUM = T01_TELENUM % 10000000", nullptr,
                                   nullptr, nullptr));
        sqlite3_close(bd);
    }
    EscribirFicheroImportacion();
    // The database that already holds every NIF of the file.
    const std::string vacia = Entregada();
    const std::string llena = EnCarpeta("Llena.mdb").toStdString();
    Copiar(vacia, llena);
    {
        GeneralQV::RutaMdbMod = QString::fromStdString(llena);
        Ventana ventana;
        ImportacionQV::Import(EnCarpeta("Importar.txt"), &ventana.ventana);
    }
    std::printf("Prepared databases and file: %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());

    benchmark::RegisterBenchmark("Veldat/ExportarDeclarantes", ProgramaExportar)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SQLite/ExportarDeclarantes", DirectoExportar)->Unit(benchmark::kMillisecond);
    for (auto [nombre, base] : {std::pair{"ImportarEnVacia", vacia}, std::pair{"ImportarSustituyendo", llena}}) {
        benchmark::RegisterBenchmark((std::string(Bench::kLadoServidor) + "/" + nombre).c_str(), ProgramaImportar, base)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(Bench::kLadoDirecto) + "/" + nombre).c_str(), DirectoImportar, base)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    Bench::ReporteComparado reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
