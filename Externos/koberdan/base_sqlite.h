#pragma once

#include <initializer_list>
#include <optional>
#include <string>

struct sqlite3;

namespace Koberdan {

// A database file opened for a few statements: never created, closed with the
// object. Every failure reads as "no answer", as the library only asks
// questions whose failure it can answer itself.
class BaseSqlite {
public:
    BaseSqlite(const std::string& ruta, bool escritura);
    ~BaseSqlite();
    BaseSqlite(const BaseSqlite&) = delete;
    BaseSqlite& operator=(const BaseSqlite&) = delete;

    bool Abierta() const { return bd_ != nullptr; }
    // First column of the first row, as text; nothing on failure or with no row.
    std::optional<std::string> Valor(const std::string& sql, std::initializer_list<std::string> parametros = {});
    // Runs a statement; true when it ran to its end.
    bool Ejecutar(const std::string& sql, std::initializer_list<std::string> parametros = {});

private:
    sqlite3* bd_ = nullptr;
};

}  // namespace Koberdan
