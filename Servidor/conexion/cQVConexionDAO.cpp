/*
 * Holds up to two SQLite connections and picks one by the file name in dbname_. The choice is made
 * again at each call, so changing Dbname redirects execute, openRecordset and Cerrar at once. An
 * opened Recordset leaves a shared flag in its slot, and closing the slot turns that flag false.
 * Transaccion sends its BEGIN, COMMIT and ROLLBACK through execute, so the same database must stay
 * selected and open for as long as it lives.
 */
#include "cQVConexionDAO.h"

#include <algorithm>
#include <cctype>

#include "../../Comun/ganchos.h"
#include "ErrorMotor.h"
#include "Sentencia.h"

namespace Veldat {

using Comun::Ganchos::PunteroOcupado;

bool cQVConexionDAO::EsBaseUsuario(const std::string& ruta) {
    static const std::string kNombre = "RIZIVIRI.MDB";
    if (ruta.size() < kNombre.size()) return false;
    std::string final = ruta.substr(ruta.size() - kNombre.size());
    // The ending is folded to capitals before comparing, so "datos/riziviri.mdb" selects the user
    // slot.
    std::transform(final.begin(), final.end(), final.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return final == kNombre;
}

cQVConexionDAO::~cQVConexionDAO() {
    PunteroOcupado ocupado;
    cerrar(dbMod_);
    cerrar(dbLec_);
}

cQVConexionDAO::Ranura& cQVConexionDAO::ranura() { return EsBaseUsuario(dbname_) ? dbMod_ : dbLec_; }

void cQVConexionDAO::cerrar(Ranura& r) {
    // The flags are shared with recordsets that may outlive the connection, so they are lowered
    // before the list lets go of them. A slot already closed passes through without effect.
    for (auto& abierto : r.recordsets) *abierto = false;
    r.recordsets.clear();
    if (r.bd) sqlite3_close_v2(r.bd);
    r.bd = nullptr;
}

void cQVConexionDAO::CrearWorkSpace() { PunteroOcupado ocupado; }

void cQVConexionDAO::InicializaBD(const std::string& sdbname) {
    Dbname(sdbname);
    CrearWorkSpace();
    AbrirBD(sdbname);
}

void cQVConexionDAO::AbrirBD(const std::string& m_dbname) {
    PunteroOcupado ocupado;
    Ranura& r = ranura();
    // The old connection goes before the new one is tried, so a failed open leaves the slot
    // closed.
    cerrar(r);
    if (m_dbname.empty()) LanzarErrorMotor(SQLITE_CANTOPEN, "No se puede abrir la base de datos: nombre vacío");
    sqlite3* bd = nullptr;
    // The connection belongs to one thread: the engine need not lock it on
    // every call.
    int rc = sqlite3_open_v2(m_dbname.c_str(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle and must be copied before the close. A failed open can
        // still return a handle, which has to be released.
        std::string mensaje = bd ? sqlite3_errmsg(bd) : sqlite3_errstr(rc);
        sqlite3_close_v2(bd);
        LanzarErrorMotor(rc, mensaje + ": " + m_dbname, m_dbname);
    }
    sqlite3_extended_result_codes(bd, 1);
    // Opened shared: wait a while for another process that holds the file.
    sqlite3_busy_timeout(bd, 5000);
    r.bd = bd;
}

void cQVConexionDAO::Cerrar() { cerrar(ranura()); }

sqlite3* cQVConexionDAO::BaseAbierta() {
    Ranura& r = ranura();
    if (!r.bd) LanzarErrorMotor(SQLITE_MISUSE, "La base de datos no está abierta");
    return r.bd;
}

int cQVConexionDAO::execute(const std::string& sql, const std::vector<Comun::Variant>& parametros, std::int16_t) {
    PunteroOcupado ocupado;
    sqlite3* bd = BaseAbierta();
    Sentencia sentencia(bd, sql, parametros);
    // Any rows are stepped over and dropped; the statement has finished its work only when Paso
    // returns false.
    while (sentencia.Paso()) {
    }
    return sqlite3_changes(bd);
}

Recordset cQVConexionDAO::openRecordset(const std::string& sql, const std::vector<Comun::Variant>& parametros,
                                        std::int16_t, std::size_t filasPrevistas) {
    PunteroOcupado ocupado;
    Sentencia sentencia(BaseAbierta(), sql, parametros);
    // The statement is finalized when this call returns, so the recordset must take what it needs
    // while it is being built.
    Recordset rs(sentencia, filasPrevistas);
    ranura().recordsets.push_back(rs.Estado());
    return rs;
}

Transaccion::Transaccion(cQVConexionDAO& conexion, Tipo tipo) : conexion_(conexion) {
    // IMMEDIATE asks for the write lock now, so a competing writer shows here and not halfway
    // through the work.
    conexion_.execute(tipo == Tipo::Lectura ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaccion::~Transaccion() {
    if (confirmada_) return;
    try {
        conexion_.execute("ROLLBACK");
    } catch (...) {
        // The engine may already have rolled back on the failing statement.
    }
}

void Transaccion::Confirmar() {
    conexion_.execute("COMMIT");
    // Set after the COMMIT has succeeded; if that throws, the destructor still rolls back.
    confirmada_ = true;
}

}  // namespace Veldat
