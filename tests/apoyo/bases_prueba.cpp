/*
 * Gives each test its own folder with copies of the databases, and runs SQL on a file through
 * SQLite directly. Ejecutar and Consultar open and close a connection of their own on each call,
 * so no connection is shared between them. Failures come out as std::runtime_error with the SQL or
 * file name in front.
 */
#include "bases_prueba.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace Pruebas {

namespace fs = std::filesystem;

BasesPrueba::BasesPrueba() {
    std::string plantilla = (fs::temp_directory_path() / "tarvelo-XXXXXX").string();
    // mkdtemp writes the real name over the six X's, so the string has to be writable and holds
    // the folder's path afterwards.
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("no se pudo crear la carpeta temporal");
    carpeta_ = plantilla;
    for (const char* nombre : {"RIZIVIRI.mdb", "VUDUDODU.mdb"})
        fs::copy_file(fs::path(TABLAS_ENTREGADAS) / nombre, carpeta_ / nombre);
}

BasesPrueba::~BasesPrueba() {
    std::error_code ec;
    // A test may have taken rights away from the folder, and its entries cannot be removed without
    // write permission. The error code overloads keep the destructor from throwing.
    fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(carpeta_, ec);
}

namespace {
sqlite3* abrir(const std::string& archivo) {
    sqlite3* bd = nullptr;
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(archivo.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close.
        std::string mensaje = sqlite3_errmsg(bd);
        sqlite3_close(bd);
        throw std::runtime_error(archivo + ": " + mensaje);
    }
    return bd;
}
}  // namespace

void BasesPrueba::Ejecutar(const std::string& archivo, const std::string& sql) {
    sqlite3* bd = abrir(archivo);
    char* error = nullptr;
    int rc = sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &error);
    // SQLite allocates this text, and it stays null on success. It is copied and freed, and the
    // connection closed, before anything is thrown.
    std::string mensaje = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(bd);
    if (rc != SQLITE_OK) throw std::runtime_error(sql + ": " + mensaje);
}

std::vector<Comun::Variant> BasesPrueba::Consultar(const std::string& archivo, const std::string& sql) {
    sqlite3* bd = abrir(archivo);
    sqlite3_stmt* stmt = nullptr;
    std::vector<Comun::Variant> valores;
    int rc = sqlite3_prepare_v2(bd, sql.c_str(), -1, &stmt, nullptr);
    // Empty SQL prepares without error but yields no statement, so it is turned into a failure
    // here.
    if (rc == SQLITE_OK && !stmt) rc = SQLITE_MISUSE;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            switch (sqlite3_column_type(stmt, 0)) {
                case SQLITE_NULL: valores.push_back(Comun::Variant::Null()); break;
                case SQLITE_INTEGER: valores.emplace_back(sqlite3_column_int(stmt, 0)); break;
                case SQLITE_FLOAT: valores.emplace_back(sqlite3_column_double(stmt, 0)); break;
                default: valores.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            }
        }
    }
    // A query that fails part-way is a failure, not a shorter answer.
    const bool bien = rc == SQLITE_DONE;
    // Read before the statement and the connection are released, since the text belongs to the
    // connection.
    std::string mensaje = sqlite3_errmsg(bd);
    sqlite3_finalize(stmt);
    sqlite3_close(bd);
    if (!bien) throw std::runtime_error(sql + ": " + mensaje);
    return valores;
}

}  // namespace Pruebas
