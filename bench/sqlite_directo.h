#pragma once

#include <sqlite3.h>

#include <stdexcept>

namespace Bench {

// A step or call of SQLite's C API that failed becomes an exception with the
// engine's message; a row or the end of the rows is no failure.
inline void Comprobar(sqlite3* bd, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(bd));
}

}  // namespace Bench
