/*
 * These tests check how engine failures become the FalloDatos classes that callers act on.
 * ClaseDeFallo is tried first on bare codes and messages. Then a real user database is locked,
 * damaged, emptied, removed or put on a failing disk, and one server operation runs on it. The
 * error must carry the class, the file, and the engine's number and text, and the file must keep
 * its bytes. The last tests cover the reference file and a failure that is not the file's.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "Servidor/conexion/ErrorMotor.h"
#include "tests/apoyo/ayudas_servidor.h"
#include "tests/apoyo/fallos_disco.h"

namespace {

namespace fs = std::filesystem;
using Comun::FalloDatos;
using Comun::Variant;
using Pruebas::BasesPrueba;
using Pruebas::EntornoDatos;

// SQLITE_ERROR is too general to classify alone, so its message decides: a missing table means a
// damaged file, a missing column a faulty statement. The same words under a constraint code do not
// count. SQLITE_IOERR_NOMEM shares the primary code 10 with SQLITE_IOERR_WRITE but is no disk
// failure, so the extended code must be looked at before it is reduced.
TEST(ClaseDeFallo, LoQuePideCadaFalloDelMotor) {
    struct Caso {
        int codigo;
        const char* mensaje;
        FalloDatos fallo;
    };
    const Caso casos[] = {
        {SQLITE_FULL, "database or disk is full", FalloDatos::SinEspacio},
        {SQLITE_READONLY, "attempt to write a readonly database", FalloDatos::SoloLectura},
        {SQLITE_READONLY_DIRECTORY, "attempt to write a readonly database", FalloDatos::SoloLectura},
        {SQLITE_PERM, "access permission denied", FalloDatos::SoloLectura},
        {SQLITE_BUSY, "database is locked", FalloDatos::EnUso},
        {SQLITE_LOCKED, "database table is locked", FalloDatos::EnUso},
        {SQLITE_NOTADB, "file is not a database", FalloDatos::Danado},
        {SQLITE_CORRUPT, "database disk image is malformed", FalloDatos::Danado},
        {SQLITE_ERROR, "no such table: T05_DECLARACIONES_73K", FalloDatos::Danado},
        {SQLITE_CANTOPEN, "unable to open database file", FalloDatos::NoAbre},
        {SQLITE_IOERR_WRITE, "disk I/O error", FalloDatos::Disco},
        // Failures of the statement or of the program, not of the file.
        {SQLITE_IOERR_NOMEM, "out of memory", FalloDatos::Ninguno},
        {SQLITE_ERROR, "no such column: T00_Otro", FalloDatos::Ninguno},
        {SQLITE_CONSTRAINT_TRIGGER, "no such table", FalloDatos::Ninguno},
        {SQLITE_CONSTRAINT_PRIMARYKEY, "UNIQUE constraint failed", FalloDatos::Ninguno},
        {SQLITE_MISUSE, "La base de datos no está abierta", FalloDatos::Ninguno},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Veldat::ClaseDeFallo(c.codigo, c.mensaje), c.fallo) << c.codigo << " " << c.mensaje;
}

std::string Contenido(const std::string& archivo) {
    // Binary mode keeps the bytes exact for the comparison. A file that cannot be opened reads as
    // empty text, which lets the case without a file use the same check.
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A user database as a full disk, a read-only file, another program or a bad
// disk leave it, and one operation of the server on it.
struct CasoFallo {
    const char* nombre;
    // Runs before the operation and either changes the file itself or sets a lock or disk fault in
    // the EntornoDatos.
    std::function<void(const BasesPrueba&, EntornoDatos&)> preparar;
    // True saves a declaration, false lists the declarants, because a full or read-only disk shows
    // itself only on writing.
    bool escribe;
    FalloDatos fallo;
    // The primary code, compared with the low byte of the error's number.
    int codigo;
};

void PrintTo(const CasoFallo& caso, std::ostream* os) { *os << caso.nombre; }

class FalloDeLaBase : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(FalloDeLaBase, LlegaConLoQuePideYElNumeroYTextoDelMotor) {
    BasesPrueba bases;
    const CasoFallo& caso = GetParam();
    auto declarantes = Comun::CrearObjeto<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
    auto relacion = Comun::CrearObjeto<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
    // The path is given to one object only, yet the writing cases use relacion. This works because
    // both share the thread's paths.
    declarantes->mdbmod(bases.Usuario());
    std::optional<Comun::ErrorEjecucion> error;
    std::string antes;
    {
        // The lock and the disk faults last only for this block, so the final reading of the file
        // is not affected by them.
        EntornoDatos entorno;
        caso.preparar(bases, entorno);
        // Read after the preparation, which may itself rewrite the file, so that any later
        // difference comes from the operation.
        antes = Contenido(bases.Usuario());
        error = Pruebas::ErrorDe([&] {
            if (caso.escribe)
                relacion->GuardarDeclaraciones(Pruebas::Registro({Variant(7), Variant(2015), Variant(3), Variant("BS1")}));
            else
                declarantes->ObtenerDeclarantes();
        });
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Fallo, caso.fallo);
    EXPECT_EQ(error->Archivo, bases.Usuario());
    // The mask drops the extended part: 778, SQLITE_IOERR_WRITE, becomes 10, SQLITE_IOERR.
    EXPECT_EQ(error->Number & 0xff, caso.codigo);
    EXPECT_EQ(error->Source, "SQLite");
    // The engine's own text stays, after the operation's label.
    EXPECT_EQ(error->Description.rfind(caso.escribe ? "cQVelDeclaraciones.GuardarDeclaraciones "
                                                    : "cQVDeclarante.ObtenerDeclarantes ",
                                       0),
              0u)
        << error->Description;
    // Nothing half-written, and a damaged file never touched.
    EXPECT_TRUE(Contenido(bases.Usuario()) == antes);
}

// A file of zero bytes is a valid empty database to SQLite, so the case vacia opens without error
// and fails later at the missing table, with SQLITE_ERROR. The case texto has a wrong header and
// fails with SQLITE_NOTADB instead.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalloDeLaBase,
    ::testing::Values(
        CasoFallo{"bloqueada", [](const BasesPrueba& b, EntornoDatos& e) { e.bloqueo.emplace(b.Usuario()); }, false,
                  FalloDatos::EnUso, SQLITE_BUSY},
        CasoFallo{"bloqueada_al_escribir", [](const BasesPrueba& b, EntornoDatos& e) { e.bloqueo.emplace(b.Usuario()); },
                  true, FalloDatos::EnUso, SQLITE_BUSY},
        CasoFallo{"disco_lleno", [](const BasesPrueba&, EntornoDatos& e) { e.disco.lleno = true; }, true,
                  FalloDatos::SinEspacio, SQLITE_FULL},
        CasoFallo{"solo_lectura", [](const BasesPrueba&, EntornoDatos& e) { e.disco.soloLectura = true; }, true,
                  FalloDatos::SoloLectura, SQLITE_READONLY},
        CasoFallo{"texto",
                  [](const BasesPrueba& b, EntornoDatos&) {
                      // The stream is a temporary, so the text is flushed and the file closed
                      // before the operation opens it.
                      std::ofstream(b.Usuario(), std::ios::trunc) << "esto no es una base de datos\n";
                  },
                  false, FalloDatos::Danado, SQLITE_NOTADB},
        CasoFallo{"vacia",
                  [](const BasesPrueba& b, EntornoDatos&) { std::ofstream(b.Usuario(), std::ios::trunc); },
                  true, FalloDatos::Danado, SQLITE_ERROR},
        CasoFallo{"paginas_dañadas",
                  [](const BasesPrueba& b, EntornoDatos&) { Pruebas::DanarDeclarantes(b.Usuario()); },
                  false, FalloDatos::Danado, SQLITE_CORRUPT},
        CasoFallo{"no_existe", [](const BasesPrueba& b, EntornoDatos&) { fs::remove(b.Usuario()); }, false,
                  FalloDatos::NoAbre, SQLITE_CANTOPEN}),
    [](const auto& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores in these names, so the ñ
        // is replaced.
        const std::string n = info.param.nombre;
        return n == "paginas_dañadas" ? std::string("paginas_danadas") : n;
    });

TEST(FalloDeLaReferencia, NombraSuPropioArchivo) {
    BasesPrueba bases;
    // With only the reference file gone, the error has to name that path and not the user
    // database. The failed opening must not leave a new file there either.
    fs::remove(bases.Referencia());
    auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
    datos->mdblec(bases.Referencia());
    Variant general;
    const auto error = Pruebas::ErrorDe([&] { datos->CargarDatosGenerales(general); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Fallo, FalloDatos::NoAbre);
    EXPECT_EQ(error->Archivo, bases.Referencia());
    EXPECT_FALSE(fs::exists(bases.Referencia()));
}

TEST(FalloDeLaInstruccion, NoEsUnFalloDelArchivo) {
    BasesPrueba bases;
    // The trigger makes a sound file reject the insert. The failure belongs to the statement, so
    // the error has no file class and no path, and a caller will not blame the database.
    BasesPrueba::Ejecutar(bases.Usuario(), "CREATE TRIGGER fallo BEFORE INSERT ON T02_RelacionDeclaraciones "
                                           "BEGIN SELECT RAISE(ABORT, 'rechazada'); END;");
    auto relacion = Comun::CrearObjeto<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
    relacion->mdbmod(bases.Usuario());
    const auto error = Pruebas::ErrorDe(
        [&] { relacion->GuardarDeclaraciones(Pruebas::Registro({Variant(7), Variant(2015), Variant(3), Variant("B")})); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Fallo, FalloDatos::Ninguno);
    EXPECT_TRUE(error->Archivo.empty());
}

}  // namespace
