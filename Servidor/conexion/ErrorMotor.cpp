/*
 * Sorts SQLite result codes into the failures a user can act on and throws them as run-time
 * errors. The overload that takes a connection collects code, message and file from it and passes
 * them to the other, which classifies and throws.
 */
#include "ErrorMotor.h"

namespace Veldat {

Comun::FalloDatos ClaseDeFallo(int codigo, const std::string& mensaje) {
    using Comun::FalloDatos;
    // The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) gives 5,
    // SQLITE_BUSY.
    switch (codigo & 0xff) {
        case SQLITE_FULL: return FalloDatos::SinEspacio;
        case SQLITE_READONLY:
        case SQLITE_PERM: return FalloDatos::SoloLectura;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FalloDatos::EnUso;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return FalloDatos::Danado;
        case SQLITE_CANTOPEN: return FalloDatos::NoAbre;
        // Running out of memory during a read or write says nothing about the disk.
        case SQLITE_IOERR: return codigo == SQLITE_IOERR_NOMEM ? FalloDatos::Ninguno : FalloDatos::Disco;
        case SQLITE_ERROR:
            // The server names only tables of its own schema: a missing one
            // means a file that is empty or not this program's.
            return mensaje.rfind("no such table", 0) == 0 ? FalloDatos::Danado : FalloDatos::Ninguno;
        default: return FalloDatos::Ninguno;
    }
}

void LanzarErrorMotor(int codigo, const std::string& mensaje, const std::string& archivo) {
    Comun::ErrorEjecucion error(codigo, mensaje, "SQLite");
    error.Fallo = ClaseDeFallo(codigo, mensaje);
    // The file is named only when the failure concerns it, not for a faulty statement.
    if (error.Fallo != Comun::FalloDatos::Ninguno) error.Archivo = archivo;
    throw error;
}

void LanzarErrorMotor(sqlite3* bd) {
    // May be null, which std::string cannot be built from.
    const char* archivo = sqlite3_db_filename(bd, "main");
    LanzarErrorMotor(sqlite3_extended_errcode(bd), sqlite3_errmsg(bd), archivo ? archivo : "");
}

}  // namespace Veldat
