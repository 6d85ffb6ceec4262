#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Comun/variant.h"
#include "Recordset.h"

namespace Veldat {

// The thread's connection: two database slots, the user database and the
// reference database, selected by the path last given to InicializaBD.
class cQVConexionDAO {
public:
    cQVConexionDAO() = default;
    ~cQVConexionDAO();
    cQVConexionDAO(const cQVConexionDAO&) = delete;
    cQVConexionDAO& operator=(const cQVConexionDAO&) = delete;

    const std::string& Dbname() const { return dbname_; }
    void Dbname(const std::string& ruta) { dbname_ = ruta; }

    // The engine has no workspaces; the step stays so that every operation
    // runs the same course, with the busy pointer around it.
    void CrearWorkSpace();
    void InicializaBD(const std::string& sdbname);
    // Opens the file into the selected slot, for reading and writing. A path
    // that is empty or names no file fails and creates nothing.
    void AbrirBD(const std::string& m_dbname);
    // Closes the recordsets still open on the selected database, then it.
    void Cerrar();
    // Runs one action statement with its values as parameters; returns the
    // number of rows that it changed.
    int execute(const std::string& sql, const std::vector<Comun::Variant>& parametros = {}, std::int16_t i = 0);
    // `filasPrevistas`: the rows the caller knows the query returns, so that
    // the recordset is sized once (Recordset).
    Recordset openRecordset(const std::string& sql, const std::vector<Comun::Variant>& parametros = {},
                            std::int16_t Tipo = 0, std::size_t filasPrevistas = 0);

    // The selected database, open, for what needs the engine itself.
    sqlite3* BaseAbierta();

    // Whether a path names the user database (its file name, in any case).
    static bool EsBaseUsuario(const std::string& ruta);

private:
    struct Ranura {
        sqlite3* bd = nullptr;
        std::vector<std::shared_ptr<bool>> recordsets;
    };
    Ranura& ranura();
    static void cerrar(Ranura& r);

    std::string dbname_;
    Ranura dbMod_;
    Ranura dbLec_;
};

// A transaction on the selected database: rolled back when the object goes
// without Confirmar, so a failure leaves nothing half done. One that only
// reads takes no lock for writing: its statements read one state of the
// file, locked once for them all instead of once for each.
class Transaccion {
public:
    enum class Tipo { Escritura, Lectura };
    explicit Transaccion(cQVConexionDAO& conexion, Tipo tipo = Tipo::Escritura);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void Confirmar();

private:
    cQVConexionDAO& conexion_;
    bool confirmada_ = false;
};

}  // namespace Veldat
