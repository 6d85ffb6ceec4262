// Build step: makes a database file from SQL text files, in order.
//   crear_bd SALIDA ARCHIVO.sql...
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "uso: crear_bd SALIDA ARCHIVO.sql...\n";
        return 2;
    }
    // Every source is read before the output is touched: a failed step must
    // leave no file behind that the build would take as up to date.
    std::string sql = "PRAGMA journal_mode=DELETE; BEGIN;";
    for (int i = 2; i < argc; ++i) {
        std::ifstream archivo(argv[i]);
        if (!archivo) {
            std::cerr << argv[i] << ": no se puede leer\n";
            return 1;
        }
        std::stringstream texto;
        texto << archivo.rdbuf();
        sql += texto.str() + "\n";
    }
    sql += "COMMIT;";

    std::string salida = argv[1];
    std::remove(salida.c_str());
    sqlite3* bd = nullptr;
    char* error = nullptr;
    const bool abierta = sqlite3_open(salida.c_str(), &bd) == SQLITE_OK;
    if (!abierta || sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << salida << ": " << (error ? error : sqlite3_errmsg(bd)) << "\n";
        sqlite3_free(error);
        sqlite3_close(bd);
        std::remove(salida.c_str());
        return 1;
    }
    sqlite3_close(bd);
    return 0;
}
