/*
 * Runs single SQLite statements for callers that treat every failure alike. preparar compiles the
 * SQL and binds its text parameters; with no open database or bad SQL it hands back an empty
 * Sentencia, which Valor and Ejecutar turn into nullopt or false. The smart pointer finalizes each
 * statement before the connection closes.
 */
#include "base_sqlite.h"

#include <sqlite3.h>

#include <memory>

namespace Koberdan {

namespace {

using Sentencia = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Sentencia preparar(sqlite3* bd, const std::string& sql, std::initializer_list<std::string> parametros) {
    sqlite3_stmt* s = nullptr;
    if (!bd || sqlite3_prepare_v2(bd, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return Sentencia(nullptr, &sqlite3_finalize);
    }
    Sentencia sentencia(s, &sqlite3_finalize);
    int i = 1;
    for (const std::string& p : parametros) sqlite3_bind_text(s, i++, p.c_str(), -1, SQLITE_TRANSIENT);
    return sentencia;
}

}  // namespace

BaseSqlite::BaseSqlite(const std::string& ruta, bool escritura) {
    const int modo = escritura ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(ruta.c_str(), &bd_, modo, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 usually yields a handle even when it fails, and that handle must still
        // be closed.
        sqlite3_close(bd_);
        bd_ = nullptr;
    }
}

BaseSqlite::~BaseSqlite() { sqlite3_close(bd_); }

std::optional<std::string> BaseSqlite::Valor(const std::string& sql, std::initializer_list<std::string> parametros) {
    Sentencia s = preparar(bd_, sql, parametros);
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
    const unsigned char* texto = sqlite3_column_text(s.get(), 0);
    // A NULL in the column gives the empty text, unlike nullopt, which stands for no row or a
    // failure.
    return std::string(texto ? reinterpret_cast<const char*>(texto) : "");
}

bool BaseSqlite::Ejecutar(const std::string& sql, std::initializer_list<std::string> parametros) {
    Sentencia s = preparar(bd_, sql, parametros);
    return s && sqlite3_step(s.get()) == SQLITE_DONE;
}

}  // namespace Koberdan
