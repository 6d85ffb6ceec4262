/*
 * Builds a synthetic user database by copying a delivered one into a fresh temporary folder and
 * inserting rows through the SQLite C API. The constructor opens the copy and wraps the whole fill
 * in one transaction; the fill prepares one statement per table and runs it once per row. The
 * inserted values come from loop counters and fixed texts alone, so equal arguments give the same
 * rows.
 */
#include "base_generada.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "sqlite_directo.h"

namespace Bench {

namespace fs = std::filesystem;

namespace {

// One prepared insert, run once per row with its values bound.
class Insercion {
public:
    Insercion(sqlite3* bd, const char* sql) : bd_(bd) { Comprobar(bd, sqlite3_prepare_v2(bd, sql, -1, &stmt_, nullptr)); }
    ~Insercion() { sqlite3_finalize(stmt_); }

    template <typename... Valores>
    void operator()(const Valores&... valores) {
        // The comma fold runs left to right, so the arguments must follow the order of the
        // placeholders in the SQL.
        int i = 0;
        (Enlazar(++i, valores), ...);
        Comprobar(bd_, sqlite3_step(stmt_));
        // A stepped statement has to be reset before new values can be bound for the next row.
        sqlite3_reset(stmt_);
    }

private:
    void Enlazar(int i, int v) { sqlite3_bind_int(stmt_, i, v); }
    void Enlazar(int i, const std::string& v) {
        // SQLite takes its own copy, because the binding outlives the temporary strings passed by
        // the callers.
        sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    // No copy is made, so the text must stay valid while bound; the callers pass string literals.
    void Enlazar(int i, const char* v) { sqlite3_bind_text(stmt_, i, v, -1, SQLITE_STATIC); }

    sqlite3* bd_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string Numerado(const char* formato, int n) {
    char texto[32];
    std::snprintf(texto, sizeof texto, formato, n);
    return texto;
}

void Llenar(sqlite3* bd, int declarantes, int declaracionesLargas) {
    Insercion declarante(bd,
                         "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE, "
                         "T01_SIGLAS, T01_VIAPUB, T01_NUMERO, T01_CODPRO, T01_CODMUN, T01_CODPOS, T01_NOMMUN, "
                         "T01_TELEPRE, T01_TELENUM) VALUES (?, 'B', ?, ?, ?, 'CL', 'MAYOR', ?, 60, 15, 60015, "
                         "'ISASBARREN', 944, ?)");
    Insercion relacion(bd,
                       "INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, "
                       "T02_NUMPER) VALUES (?, ?, ?, ?, ?)");
    Insercion detalle(bd,
                      "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG, T03_NOMMOD, T03_INOMBRE, T03_TANUAL, "
                      "T03_CUOTA, T03_TOTALING) VALUES (?, 'R1234567', 'MODELO', 'BAR', 360000, 90000, 90000)");
    Insercion censo(bd,
                    "INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NUMREG, T04_NOMMOD, T04_INOMBRE) "
                    "VALUES (?, ?, 'R1234567', 'MODELO', 'BAR')");
    Insercion declaracion73K(bd,
                             "INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, "
                             "T05_TIPOMOV, T05_CTADOM, T05_TOTMAQ) VALUES (?, ?, ?, ?, ?, "
                             "'ES7620770024003102575766', 10)");
    Insercion maquina(bd, "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (?, ?, ?)");

    // Both counters run on across all declarants, so no declaration key repeats within a fill.
    int csci = 0, cscd = 0;
    for (int d = 1; d <= declarantes; ++d) {
        // The remainder keeps the number to five digits: declarant 100000 gets OB00000, while its
        // NIF still holds the full number.
        declarante(d, Numerado("OB%05d", d % 100000), Numerado("%08dX", d), Numerado("EMPRESA %d", d), d % 200,
                   600000000 + d);
        for (int i = 0; i < kDeclaraciones073; ++i) {
            // Four quarters make a year: i = 5 gives 2014, quarter 2.
            relacion(++csci, d, 2013 + i / 4, i % 4 + 1, Numerado("BS%05d", i));
            detalle(csci);
        }
        for (int i = 0; i < kRegistrosCenso; ++i) censo(d, Numerado("BS%05d", i));
        for (int i = 0; i < kDeclaraciones73K; ++i) {
            declaracion73K(++cscd, d, 2013 + i, 1, i == 0 ? "A" : "M");
            // The second declaration starts at permit 5 (1 * 10 / 2), so it repeats BS00005 to
            // BS00009 and brings in BS00010 to BS00014.
            for (int m = 0; m < kMaquinasPor73K; ++m)
                maquina(cscd, Numerado("BS%05d", m + i * kMaquinasPor73K / 2), i == 0 ? " " : "A");
        }
    }

    // An addition, then modifications that withdraw and add machines in turn.
    const int grande = declarantes + 1;
    declarante(grande, "OB99999", "99999999Z", "EMPRESA GRANDE", 1, 699999999);
    for (int i = 0; i < kDeclaraciones73KGrande; ++i) {
        declaracion73K(++cscd, grande, 2000 + i / 4, i % 4 + 1, i == 0 ? "A" : "M");
        // The ten permits move on by one with each declaration and wrap at 30: i = 25 covers 25 to
        // 29, then 0 to 4. As 30 is even, after the first declaration odd permits get B and even
        // ones A.
        for (int m = 0; m < kMaquinasPor73K; ++m)
            maquina(cscd, Numerado("BS%05d", (m + i) % 30), i == 0 ? " " : (i + m) % 2 ? "B" : "A");
    }

    if (declaracionesLargas == 0) return;
    // Fifty permits a quarter in form 073; a form-73K declaration a quarter,
    // each with two machines.
    constexpr int kPermisos = 50;
    const int largo = declarantes + 2;
    declarante(largo, "OB99998", "99999998Y", "EMPRESA LARGA", 2, 699999998);
    for (int i = 0; i < declaracionesLargas; ++i) {
        // The two forms advance at different speeds: i = 120 is permit BS00020 in quarter 3 of
        // 2000 for form 073, but quarter 1 of 2030 for form 73K.
        const int trimestre = i / kPermisos;
        relacion(++csci, largo, 2000 + trimestre / 4, trimestre % 4 + 1, Numerado("BS%05d", i % kPermisos));
        detalle(csci);
        declaracion73K(++cscd, largo, 2000 + i / 4, i % 4 + 1, i == 0 ? "A" : "M");
        for (int m = 0; m < 2; ++m) maquina(cscd, Numerado("BS%05d", m), i == 0 ? " " : "A");
    }
}

}  // namespace

BaseGenerada::BaseGenerada(int declarantes, int declaracionesLargas) : declarantes_(declarantes) {
    std::string plantilla = (fs::temp_directory_path() / "tarvelo-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs the string's own
    // buffer.
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("no se pudo crear la carpeta temporal");
    carpeta_ = plantilla;
    fs::copy_file(fs::path(TABLAS_ENTREGADAS) / "RIZIVIRI.mdb", Ruta());

    sqlite3* bd = nullptr;
    Comprobar(bd, sqlite3_open_v2(Ruta().c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr));
    try {
        // Without an open transaction, SQLite would commit every insert on its own, which is far
        // slower.
        Comprobar(bd, sqlite3_exec(bd, "BEGIN", nullptr, nullptr, nullptr));
        Llenar(bd, declarantes, declaracionesLargas);
        Comprobar(bd, sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr));
    } catch (...) {
        // Unwinding has already finalized the fill's statements, so the connection can close; the
        // uncommitted transaction is rolled back.
        sqlite3_close(bd);
        throw;
    }
    sqlite3_close(bd);
}

BaseGenerada::~BaseGenerada() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(carpeta_, ec);
}

}  // namespace Bench
