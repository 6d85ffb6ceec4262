// Each operation of the data server, called as the program calls it (class
// created by ProgID, path set, one member called), beside the same work
// written directly on SQLite's C API: open, prepare, bind, step, close.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "Comun/interfaces/_cQVGeneral.h"
#include "Servidor/tablas/ProcesarMovimientos.h"
#include "base_generada.h"
#include "comparacion.h"
#include "memoria_proceso.h"
#include "sqlite_directo.h"

using Bench::Comprobar;
using Comun::Variant;

namespace {

// Set in main before the benchmarks run; both sides open this same database.
std::string gRuta;
std::int32_t gGrande = 0;
// The middle declarant of the generated database, and its first form-073 declaration.
std::int32_t gClaveMedia = 0;
std::int32_t gDeclaracionMedia = 0;
// The iterations of each side's deletion. In a run without repetitions the server side takes keys
// 1 to 100 and the direct side 101 to 200.
constexpr int kBorrados = 100;
constexpr const char* kArgumentoDeclarantes = "--declarantes=";

// The benchmarks call a member straight on the returned pointer, so this reference to the object
// is dropped at the end of that statement, still inside the timed iteration.
template <typename Interfaz>
std::shared_ptr<Interfaz> Servicio(const char* progId) {
    auto objeto = Comun::CrearObjeto<Interfaz>(progId);
    objeto->mdbmod(gRuta);
    return objeto;
}

// --- Direct SQLite -------------------------------------------------------

sqlite3* Abrir() {
    // The caller closes the connection. Every direct benchmark opens and closes one per iteration,
    // so that cost is part of its time.
    sqlite3* bd = nullptr;
    Comprobar(bd, sqlite3_open_v2(gRuta.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
    return bd;
}

// The caller finalizes the statement before closing the connection: sqlite3_close refuses to close
// one that still has statements.
sqlite3_stmt* Preparar(sqlite3* bd, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    Comprobar(bd, sqlite3_prepare_v2(bd, sql, -1, &stmt, nullptr));
    return stmt;
}

// Copies the text, because SQLite's pointer is good only until the next step or the finalize. The
// text is asked for before its length, so that the length is that of the UTF-8 form; NULL becomes
// an empty string.
std::string Texto(sqlite3_stmt* stmt, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))) : std::string();
}

// One row of a declarant list, with its own copies of the texts so that it outlives the statement.
struct Resumen {
    std::int32_t clave;
    std::string nif, nombre, municipio;
    int provincia;
};

// The query must give key, NIF and name in that order, then optionally municipality and province.
// `columnas` says how many there are, so that columns the query lacks are not read: with 3, the
// municipality stays empty and the province 0.
void DirectoLista(benchmark::State& state, const char* sql, int columnas) {
    for (auto _ : state) {
        sqlite3* bd = Abrir();
        sqlite3_stmt* stmt = Preparar(bd, sql);
        std::vector<Resumen> filas;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            filas.push_back({sqlite3_column_int(stmt, 0), Texto(stmt, 1), Texto(stmt, 2),
                             columnas > 3 ? Texto(stmt, 3) : std::string(),
                             columnas > 4 ? sqlite3_column_int(stmt, 4) : 0});
        sqlite3_finalize(stmt);
        sqlite3_close(bd);
        // Keeps the compiler from dropping the rows, which nothing else uses.
        benchmark::DoNotOptimize(filas.data());
    }
}

// Three columns, with the newest key first; the rows are collected in full, as for the longer
// list.
void DirectoExisteDec(benchmark::State& state) {
    DirectoLista(state, "SELECT T01_CSDE, T01_NIF, T01_NOMBRE FROM T01_DECLARANTES ORDER BY T01_CSDE DESC", 3);
}

void DirectoObtenerDeclarantes(benchmark::State& state) {
    DirectoLista(state,
                 "SELECT T01_CSDE, T01_NIF, T01_NOMBRE, T01_NOMMUN, T01_CODPRO FROM T01_DECLARANTES ORDER BY T01_NIF",
                 5);
}

// Writes the same values to the same row in every iteration. With no explicit transaction the
// UPDATE commits by itself within its step, so the time includes the commit.
void DirectoGuardarDeclarante(benchmark::State& state) {
    const char* textos[] = {"B", "00000001X", "EMPRESA CAMBIADA", "OB00001", "CL", "MAYOR"};
    for (auto _ : state) {
        sqlite3* bd = Abrir();
        sqlite3_stmt* stmt = Preparar(
            bd,
            "UPDATE T01_DECLARANTES SET T01_TIPEMP = ?, T01_NIF = ?, T01_NOMBRE = ?, T01_EMPOPE = ?, "
            "T01_SIGLAS = ?, T01_VIAPUB = ?, T01_NUMERO = ?, T01_LETRA = ?, T01_ESCALE = ?, T01_PISO = ?, "
            "T01_MANO = ?, T01_CODPRO = ?, T01_CODPOS = ?, T01_CODMUN = ?, T01_NOMMUN = ?, T01_TELEPRE = ?, "
            "T01_TELENUM = ? WHERE T01_CSDE = ?");
        // The last parameter bound, raised before each use and carried through all the loops:
        // texts in 1 to 6, the street number in 7, texts in 8 to 11, codes in 12 to 14, the
        // municipality in 15, the phone in 16 and 17, and the key in 18. A column added to the
        // statement shifts all those after it.
        int i = 0;
        for (const char* t : textos) sqlite3_bind_text(stmt, ++i, t, -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, ++i, 7);
        for (const char* t : {"A", "2", "3", "IZDA"}) sqlite3_bind_text(stmt, ++i, t, -1, SQLITE_STATIC);
        for (int n : {60, 60015, 15}) sqlite3_bind_int(stmt, ++i, n);
        sqlite3_bind_text(stmt, ++i, "ISASBARREN", -1, SQLITE_STATIC);
        for (int n : {944, 1234567, gClaveMedia}) sqlite3_bind_int(stmt, ++i, n);
        Comprobar(bd, sqlite3_step(stmt));
        sqlite3_finalize(stmt);
        sqlite3_close(bd);
    }
}

// Every column of every row into text or number, as a list shows them.
void LeerFilas(sqlite3_stmt* stmt, std::vector<std::string>& textos, std::vector<int>& numeros) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // The stored type of each value decides, not the column's declaration. NULL goes to
            // the numbers as 0.
            if (sqlite3_column_type(stmt, i) == SQLITE_TEXT)
                textos.push_back(Texto(stmt, i));
            else
                numeros.push_back(sqlite3_column_int(stmt, i));
        }
}

// For queries whose only parameter is the key. The vectors are made anew in each iteration, so
// their growth is timed too.
void DirectoConsultaPorClave(benchmark::State& state, const char* sql, std::int32_t clave) {
    for (auto _ : state) {
        sqlite3* bd = Abrir();
        sqlite3_stmt* stmt = Preparar(bd, sql);
        sqlite3_bind_int(stmt, 1, clave);
        std::vector<std::string> textos;
        std::vector<int> numeros;
        LeerFilas(stmt, textos, numeros);
        sqlite3_finalize(stmt);
        sqlite3_close(bd);
        benchmark::DoNotOptimize(textos.data());
    }
}

void DirectoCargarDeclarante(benchmark::State& state) {
    DirectoConsultaPorClave(state, "SELECT * FROM T01_DECLARANTES WHERE T01_CSDE = ?", gClaveMedia);
}

// The LEFT JOIN keeps a relation row that has no declaration in T03; its three amounts then come
// as NULL and are read as 0.
void DirectoObtenerRelDeclaraciones(benchmark::State& state) {
    DirectoConsultaPorClave(
        state,
        "SELECT T02_CSCI, T02_EJERCICIO, T02_PERIODO, T02_NUMPER, T03_CUOTA, T03_RECARGO, T03_TOTALING "
        "FROM T02_RelacionDeclaraciones LEFT JOIN T03_DECLARACIONES ON T02_CSCI = T03_CSCI "
        "WHERE T02_CSDE = ? ORDER BY T02_EJERCICIO, T02_PERIODO, T02_NUMPER, T02_CSCI",
        gClaveMedia);
}

void DirectoCargarDeclaracion(benchmark::State& state) {
    DirectoConsultaPorClave(state, "SELECT * FROM T03_DECLARACIONES WHERE T03_CSCI = ?", gDeclaracionMedia);
}

// The query into the replay's input, and the same replay.
void DirectoCensoTeorico(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* bd = Abrir();
        sqlite3_stmt* stmt = Preparar(
            bd,
            "SELECT T05_CSCD, T06_CSMA, T05_EJERCICIO, T05_PERIODO, T05_CTADOM, T05_TIPOMOV, T06_NUMPER, "
            "T06_ALTABAJA FROM T05_DECLARACIONES_73K LEFT JOIN T06_MAQUINAS_73K ON T05_CSCD = T06_CSCD "
            "WHERE T05_CSDE = ? AND (T05_EJERCICIO < ? OR (T05_EJERCICIO = ? AND T05_PERIODO <= ?)) "
            "ORDER BY T05_EJERCICIO, T05_PERIODO, T05_CSCD, T06_NUMPER");
        // The year is bound twice, as the condition takes earlier years whole and the limit year
        // only up to its period: here everything up to period 4 of 2100.
        for (int i = 1; int n : {gGrande, 2100, 2100, 4}) sqlite3_bind_int(stmt, i++, n);
        // Each value made once, in the place it keeps in the replay's input:
        // rows 1 to n of a table v(0 To 8, 0 To n), row 0 and column 8 empty.
        constexpr int kColumnas = 8;
        // These nine empty values are row 0. Value c of row f then falls at index 9 * f + c:
        // column 3 of row 2 at 21.
        std::vector<Variant> valores(kColumnas + 1);
        int filas = 0;
        for (; sqlite3_step(stmt) == SQLITE_ROW; ++filas) {
            for (int c = 0; c < kColumnas; ++c) {
                // Tested before the column number, since a declaration without machines comes from
                // the LEFT JOIN with NULL in its machine columns. Otherwise the first four columns
                // go in as numbers and the rest as text.
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                    valores.push_back(Variant::Null());
                else if (c < 4)
                    valores.emplace_back(sqlite3_column_int(stmt, c));
                else
                    valores.emplace_back(Texto(stmt, c));
            }
            // The empty column 8 closes the row; without it, every later row would start one place
            // too early.
            valores.emplace_back();
        }
        sqlite3_finalize(stmt);
        sqlite3_close(bd);
        // The vector must hold exactly 9 * (filas + 1) values. Without any rows, the table is row
        // 0 alone.
        const Variant lista = Variant::Arreglo(0, kColumnas, 0, filas, std::move(valores));
        benchmark::DoNotOptimize(Veldat::ProcesarMovimientos(lista));
    }
}

// `siguiente` is shared with the server's deletion and moves on by one per iteration, so no
// declarant is deleted twice. The order of the steps matters: the subqueries find declarations and
// machines through T02 and T05, so those tables lose their rows only after the ones that depend on
// them.
void DirectoEliminarDeclarante(benchmark::State& state, std::int32_t& siguiente) {
    const char* pasos[] = {
        "DELETE FROM T03_DECLARACIONES WHERE T03_CSCI IN "
        "(SELECT T02_CSCI FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?)",
        "DELETE FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ?",
        "DELETE FROM T06_MAQUINAS_73K WHERE T06_CSCD IN "
        "(SELECT T05_CSCD FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?)",
        "DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ?",
        "DELETE FROM T04_CENSO WHERE T04_CSDE = ?",
        "DELETE FROM T01_DECLARANTES WHERE T01_CSDE = ?",
    };
    for (auto _ : state) {
        const std::int32_t clave = siguiente++;
        sqlite3* bd = Abrir();
        // Takes the write lock at once instead of at the first DELETE, and joins the six deletions
        // into a single commit.
        Comprobar(bd, sqlite3_exec(bd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        for (const char* sql : pasos) {
            sqlite3_stmt* stmt = Preparar(bd, sql);
            sqlite3_bind_int(stmt, 1, clave);
            Comprobar(bd, sqlite3_step(stmt));
            sqlite3_finalize(stmt);
        }
        Comprobar(bd, sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr));
        sqlite3_close(bd);
    }
}

// --- Through the data server --------------------------------------------

void ServidorExisteDec(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Servicio<Comun::_cQVGeneral>("Veldat.cQVGeneral")->ExisteDec());
}

void ServidorObtenerDeclarantes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Servicio<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->ObtenerDeclarantes());
}

void ServidorCargarDeclarante(benchmark::State& state) {
    for (auto _ : state) {
        // A new Variant in each iteration, so no call finds the row left by the one before.
        Variant fila;
        Servicio<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->CargarDeclarante(gClaveMedia, fila);
        benchmark::DoNotOptimize(fila);
    }
}

void ServidorGuardarDeclarante(benchmark::State& state) {
    // Eighteen values, 0 to 17, the same ones that DirectoGuardarDeclarante binds but in another
    // order: here the key comes first and the company type fourth. A value changed on one side
    // must change on the other for both to write the same row. The row is built before the loop,
    // outside the timing.
    Variant fila = Variant::Arreglo(0, 17);
    const Variant valores[] = {gClaveMedia, "00000001X", "OB00001", "B",  "EMPRESA CAMBIADA", "CL",
                               "MAYOR",     7,           "A",       "2",  "3",
                               "IZDA",      60,          60015,     15,   "ISASBARREN",
                               944,         1234567};
    for (int k = 0; k <= 17; ++k) fila(k) = valores[k];
    for (auto _ : state)
        benchmark::DoNotOptimize(Servicio<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->GuardarDeclarante(fila));
}

void ServidorObtenerRelDeclaraciones(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Servicio<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones")->ObtenerRelDeclaraciones(gClaveMedia));
}

void ServidorCargarDeclaracion(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Servicio<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones")->CargarDeclaracion(gDeclaracionMedia));
}

void ServidorCensoTeorico(benchmark::State& state) {
    for (auto _ : state) {
        // The declarant, year and period are the ones the direct query binds, so both sides replay
        // the same movements.
        Variant incidencias, censo;
        Servicio<Comun::_cQVCenso>("Veldat.cQVCenso")
            ->ObtenerListaCensoTeorico(gGrande, 2100, 4, incidencias, censo);
        benchmark::DoNotOptimize(censo);
    }
}

// Goes on from the key where the previous deletion stopped.
void ServidorEliminarDeclarante(benchmark::State& state, std::int32_t& siguiente) {
    for (auto _ : state) Servicio<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->EliminarDeclarante(siguiente++);
}

// Registers the two sides one after the other under names that differ only before the slash, with
// the same operation after it and the same time unit.
void Registrar(const std::string& operacion, void (*servidor)(benchmark::State&),
               void (*directo)(benchmark::State&)) {
    benchmark::RegisterBenchmark((std::string(Bench::kLadoServidor) + "/" + operacion).c_str(), servidor)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(Bench::kLadoDirecto) + "/" + operacion).c_str(), directo)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Arguments: Google Benchmark's, and --declarantes=N for the size of the
// generated database (Bench::kDeclarantes without).
int main(int argc, char** argv) {
    // Comes before the library's start and the making of the database, so that their allocations
    // already follow these settings.
    Bench::MemoriaDelPrograma();
    // Takes its own options out of argv and lowers argc, so the loop below sees only what remains.
    benchmark::Initialize(&argc, argv);
    int declarantes = Bench::kDeclarantes;
    // Reads the number after the 14 characters of the option's name: --declarantes=5000 gives
    // 5000. If the option is repeated, the last one counts.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(kArgumentoDeclarantes))
            declarantes = std::atoi(argv[i] + std::string_view(kArgumentoDeclarantes).size());
    const auto inicio = std::chrono::steady_clock::now();
    Bench::BaseGenerada base(declarantes);
    gRuta = base.Ruta();
    gGrande = base.DeclaranteGrande();
    // Key 500 for 1000 declarants.
    gClaveMedia = declarantes / 2;
    // Declarations are numbered in a row, kDeclaraciones073 to each declarant, so those of the
    // declarants before this one are skipped: for key 500, 499 * kDeclaraciones073 + 1.
    gDeclaracionMedia = (gClaveMedia - 1) * Bench::kDeclaraciones073 + 1;
    std::printf("Generated user database: %d declarants, %.1f s\n", declarantes + 1,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());

    // Benchmarks run in the order they are registered, so all these operations find the middle
    // declarant still in place.
    Registrar("ExisteDec", ServidorExisteDec, DirectoExisteDec);
    Registrar("ObtenerDeclarantes", ServidorObtenerDeclarantes, DirectoObtenerDeclarantes);
    Registrar("CargarDeclarante", ServidorCargarDeclarante, DirectoCargarDeclarante);
    Registrar("GuardarDeclarante", ServidorGuardarDeclarante, DirectoGuardarDeclarante);
    Registrar("ObtenerRelDeclaraciones", ServidorObtenerRelDeclaraciones, DirectoObtenerRelDeclaraciones);
    Registrar("CargarDeclaracion", ServidorCargarDeclaracion, DirectoCargarDeclaracion);
    Registrar("ObtenerListaCensoTeorico", ServidorCensoTeorico, DirectoCensoTeorico);
    // Deleting runs last, on fixed numbers of declarants, each side its own.
    std::int32_t siguiente = 1;
    // Both functions hold a reference to `siguiente`, which therefore has to live until the
    // benchmarks have run. The fixed iteration count also keeps the library from making trial runs
    // to choose one, which would use up declarants.
    for (auto [lado, funcion] : {std::pair{Bench::kLadoServidor, &ServidorEliminarDeclarante},
                                 std::pair{Bench::kLadoDirecto, &DirectoEliminarDeclarante}})
        benchmark::RegisterBenchmark((std::string(lado) + "/EliminarDeclarante").c_str(), funcion, std::ref(siguiente))
            ->Iterations(kBorrados)
            ->Unit(benchmark::kMicrosecond);

    Bench::ReporteComparado reporte;
    // Results go to this reporter instead of the library's usual console output.
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
