/*
 * Runs the structure update of the user database on throwaway files and checks both the result and
 * what is left on disk. Each test starts from a database with the current structure, usually
 * replaces some tables with older ones through SQL, calls Traspaso and then reads the file
 * directly. A fresh BasesPrueba serves as the expected structure. The outcomes told apart are
 * false when the update is done or not needed, true with a critical message when no copy can be
 * made, and ErrorEjecucion when the update itself fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Comun/copia_completa.h"
#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/ganchos.h"
#include "Comun/interfaces/_cQVTraspaso.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/grabadores.h"

namespace fs = std::filesystem;
using Comun::Variant;
using Pruebas::BasesPrueba;

namespace {

// Compared character by character with the text that the service shows, so a change of wording
// there has to be made here too.
const char* const kMensaje =
    "Se ha producido un error en la copia de seguridad. La aplicación no puede ser utilizada ya que de lo "
    "contrario podría perderse información";

// Direct-debit declarations with a 20-character account, not the last column;
// the third key was handed out and its row deleted.
const char* const kCuentaEstrecha = R"(
    DROP TABLE T05_DECLARACIONES_73K;
    CREATE TABLE T05_DECLARACIONES_73K (
        T05_CSCD       INTEGER PRIMARY KEY AUTOINCREMENT,
        T05_CSDE       INTEGER NOT NULL DEFAULT 0,
        T05_EJERCICIO  INTEGER NOT NULL DEFAULT 0,
        T05_PERIODO    TINYINT NOT NULL DEFAULT 0,
        T05_TIPOMOV    TEXT COLLATE NOCASE NOT NULL DEFAULT '',
        T05_CTADOM     TEXT(20) COLLATE NOCASE NOT NULL DEFAULT '',
        T05_TOTMAQ     SMALLINT NOT NULL DEFAULT 0);
    CREATE INDEX I05_CSDE ON T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO);
    INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_CTADOM, T05_TOTMAQ)
        VALUES (1, 2013, 2, 'A', '20950001230123456789', 3), (1, 2014, 1, 'B', ' ', 0), (1, 2014, 2, 'M', '', 1);
    DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSCD = 3;
)";

// Detail and census without the number of places, with registration
// numbers of another width and position; the detail key is not declared
// unique, so that a repeated key can make its copy fail.
const char* const kDetalleYCensoAntiguos = R"(
    DROP TABLE T03_DECLARACIONES;
    CREATE TABLE T03_DECLARACIONES (
        T03_CSCI INTEGER NOT NULL, T03_NUMREG TEXT(6), T03_NOMMOD TEXT, T03_SERIE TEXT, T03_FECPER INTEGER,
        T03_INIF TEXT, T03_INOMBRE TEXT, T03_IDIRLOC TEXT, T03_INUMLOC INTEGER, T03_INOMLOC TEXT,
        T03_INOMMUN TEXT, T03_ICODPOS INTEGER, T03_INOMPRO TEXT, T03_TANUAL INTEGER, T03_RANUAL INTEGER,
        T03_CUOTA INTEGER, T03_RECARGO INTEGER, T03_TOTALING INTEGER);
    INSERT INTO T03_DECLARACIONES VALUES
        (1, 'ABC123', 'MODELO', 'S1', 20140101, 'A1', 'TITULAR', 'KALEA', 1, 'BAR', 'LIZARBIDE', 60300, 'VALDORA',
         360000, 0, 90000, 0, 90000),
        (2, 'REG-12345', NULL, 'S2', 20150101, '', '', '', 0, '', '', 0, '', 0, 0, 0, 0, 0);
    DROP TABLE T04_CENSO;
    CREATE TABLE T04_CENSO (
        T04_CSDE INTEGER NOT NULL, T04_NUMPER TEXT NOT NULL, T04_NOMMOD TEXT, T04_SERIE TEXT, T04_FECPER INTEGER,
        T04_INIF TEXT, T04_INOMBRE TEXT, T04_IDIRLOC TEXT, T04_INUMLOC INTEGER, T04_INOMLOC TEXT,
        T04_INOMMUN TEXT, T04_ICODPOS INTEGER, T04_INOMPRO TEXT, T04_NUMREG INTEGER,
        PRIMARY KEY (T04_CSDE, T04_NUMPER));
    INSERT INTO T04_CENSO VALUES
        (1, 'BS1', 'MODELO', 'S1', 20140101, 'A1', 'TITULAR', 'KALEA', 1, 'BAR', 'LIZARBIDE', 60300, 'VALDORA', 123456),
        (1, 'BS2', 'MODELO', 'S2', 20140101, '', '', '', 0, '', '', 0, '', 'R1');
)";

// The queries here select a single expression, so each Variant stands for one row; several columns
// are joined in SQL with ||.
std::vector<Variant> Consultar(const std::string& archivo, const std::string& sql) {
    return BasesPrueba::Consultar(archivo, sql);
}

// Every column as the engine describes it, to compare structures.
std::string Estructura(const std::string& archivo, const std::string& tabla) {
    return Consultar(archivo, "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                              "ifnull(dflt_value, '-') || ' ' || pk, ', ') FROM pragma_table_info('" +
                                  tabla + "')")[0]
        .CStr();
}

// The whole schema, to see that nothing changed.
std::string Esquema(const std::string& archivo) {
    std::string texto;
    // The index that SQLite creates by itself for a key such as the two-column one of T04_CENSO
    // has a NULL sql, and ifnull keeps its row from turning NULL as a whole. Sorting by name makes
    // the text independent of the order of creation.
    for (const auto& v : Consultar(archivo, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                                            "ORDER BY name"))
        texto += v.CStr() + "\n";
    return texto;
}

std::string Leer(const fs::path& archivo) {
    // Binary mode compares the bytes as they are on disk. A file that does not exist gives an
    // empty string instead of an error, so a lost copy shows up as a failed comparison.
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

// Gives each test its own databases, a recorder of the messages shown and a service already
// pointed at both the database and the copy folder.
class Traspaso : public ::testing::Test {
protected:
    // The service needs the two settings before Traspaso: the database to update and the folder
    // for the copy. The folder carries its separator at the end, and tests that set another one
    // add the "/" themselves.
    Traspaso() : traspaso(Comun::CrearObjeto<Comun::_cQVTraspaso>("Veldat.cQVTraspaso")) {
        traspaso->mdbmod(bases.Usuario());
        traspaso->mdbPath(bases.CarpetaConSeparador());
    }

    // The name has to match the one the service gives its copy; otherwise the checks that no copy
    // is left would pass without testing anything.
    fs::path Copia() const { return bases.Carpeta() / "CopTarveqMod.mdb"; }

    // Members are built in this order and destroyed in reverse, so the service is released before
    // the recorder and the databases it works with.
    BasesPrueba bases;
    Pruebas::GrabadorGanchos ganchos;
    std::shared_ptr<Comun::_cQVTraspaso> traspaso;
};

}  // namespace

// Leftovers are removed even when there is nothing to update, both the finished copy and the one
// under its temporary name.
TEST_F(Traspaso, ConLaEstructuraActualNoCambiaNadaYBorraUnaCopiaAnterior) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the service looks at the folder.
    std::ofstream(Copia()) << "copia de otra vez";
    std::ofstream(Comun::CopiaEnCurso(Copia())) << "copia cortada";
    const std::string antes = Esquema(bases.Usuario());
    EXPECT_FALSE(traspaso->Traspaso());
    EXPECT_EQ(Esquema(bases.Usuario()), antes);
    EXPECT_FALSE(fs::exists(Copia()));
    EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(Copia())));
    EXPECT_TRUE(ganchos.mensajes.empty());
}

TEST_F(Traspaso, SoloLaCuentaSeEnsanchaSinCopiaYQuedaLaUltima) {
    BasesPrueba::Ejecutar(bases.Usuario(), kCuentaEstrecha);
    // A copy could not be made here: the step must not need one.
    traspaso->mdbPath(bases.Usuario() + "/");
    EXPECT_FALSE(traspaso->Traspaso());
    EXPECT_TRUE(ganchos.mensajes.empty());

    // Comparing with a new database avoids a second column list here that would have to follow
    // every change of structure.
    BasesPrueba nueva;
    EXPECT_EQ(Estructura(bases.Usuario(), "T05_DECLARACIONES_73K"), Estructura(nueva.Usuario(), "T05_DECLARACIONES_73K"));
    // cid is the position of the column. The old table had T05_TOTMAQ after the account, so this
    // shows that the rebuild also moves the account to the end.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT name FROM pragma_table_info('T05_DECLARACIONES_73K') "
                                         "ORDER BY cid DESC LIMIT 1")[0].CStr(),
              "T05_CTADOM");
    // The account made of one blank must stay a blank and not become empty. The third row was
    // deleted before the update, which leaves two.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT T05_CTADOM FROM T05_DECLARACIONES_73K ORDER BY T05_CSCD"),
              (std::vector<Variant>{"20950001230123456789", " "}));
    // SQLite drops an index together with its table, so a rebuild that replaces the table has to
    // create the index again.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'I05_CSDE'")[0].CLng(), 1);
    // Keys are not handed out again after the rebuild.
    BasesPrueba::Ejecutar(bases.Usuario(), "INSERT INTO T05_DECLARACIONES_73K (T05_CSDE) VALUES (2);");
    // AUTOINCREMENT remembers the highest key given, here 3, although only rows 1 and 2 remain. If
    // the rebuild lost that counter, the new row would get 3 instead of 4.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT MAX(T05_CSCD) FROM T05_DECLARACIONES_73K")[0].CLng(), 4);
}

TEST_F(Traspaso, DetalleYCensoAntiguosTomanLaEstructuraActualConSusDatos) {
    BasesPrueba::Ejecutar(bases.Usuario(), kDetalleYCensoAntiguos);
    EXPECT_FALSE(traspaso->Traspaso());
    EXPECT_TRUE(ganchos.mensajes.empty());
    // The copy only protects the update while it runs, so a successful run leaves none behind.
    EXPECT_FALSE(fs::exists(Copia()));

    BasesPrueba nueva;
    for (const char* tabla : {"T03_DECLARACIONES", "T04_CENSO"})
        EXPECT_EQ(Estructura(bases.Usuario(), tabla), Estructura(nueva.Usuario(), tabla)) << tabla;
    // The old rows had no number of places and receive 1. The NULL model of the second row must
    // come out as an empty text, since a NULL would make the joined value NULL. "REG-12345" keeps
    // its nine characters although the old column was declared TEXT(6), a length that SQLite does
    // not enforce.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT T03_NUMREG || '/' || T03_NUMPUE || '/' || T03_NOMMOD || '/' || "
                                         "T03_TOTALING FROM T03_DECLARACIONES ORDER BY T03_CSCI"),
              (std::vector<Variant>{"ABC123/1/MODELO/90000", "REG-12345/1//0"}));
    // The old column was INTEGER, so 123456 was stored as a number while 'R1' stayed text. typeof
    // proves that both are text after the rebuild.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT typeof(T04_NUMREG) || ' ' || T04_NUMREG || '/' || T04_NUMPUE || "
                                         "'/' || T04_INOMPRO FROM T04_CENSO ORDER BY T04_NUMPER"),
              (std::vector<Variant>{"text 123456/1/VALDORA", "text R1/1/"}));
    // Texts still compare without regard to case.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT COUNT(*) FROM T03_DECLARACIONES WHERE T03_NUMREG = 'abc123'")[0].CLng(),
              1);
}

// Without a copy the detail and census tables must not be touched, and the caller learns it from
// the true result and one critical message. Both tables are described beforehand so that each
// failed attempt can be compared with them.
TEST_F(Traspaso, UnaCarpetaDondeNoSePuedeCopiarAvisaYNoTocaDetalleNiCenso) {
    BasesPrueba::Ejecutar(bases.Usuario(), std::string(kCuentaEstrecha) + kDetalleYCensoAntiguos);
    const std::string detalle = Estructura(bases.Usuario(), "T03_DECLARACIONES");
    const std::string censo = Estructura(bases.Usuario(), "T04_CENSO");
    fs::create_directory(bases.Carpeta() / "carpeta");
    fs::create_directory(bases.Carpeta() / "carpeta" / "CopTarveqMod.mdb");
    // A path through a regular file, and a folder in the copy's place.
    for (const std::string& carpeta : {bases.Usuario() + "/", (bases.Carpeta() / "carpeta").string() + "/"}) {
        traspaso->mdbPath(carpeta);
        // The recorder adds up messages, so it is emptied on each pass for the count of one to
        // refer to this call alone.
        ganchos.mensajes.clear();
        EXPECT_TRUE(traspaso->Traspaso()) << carpeta;
        // ASSERT stops the test here, because the next lines index the first message.
        ASSERT_EQ(ganchos.mensajes.size(), 1u);
        EXPECT_EQ(ganchos.mensajes[0].first, kMensaje);
        EXPECT_EQ(ganchos.mensajes[0].second, Comun::Ganchos::EstiloCritico);
        EXPECT_EQ(Estructura(bases.Usuario(), "T03_DECLARACIONES"), detalle);
        EXPECT_EQ(Estructura(bases.Usuario(), "T04_CENSO"), censo);
    }
    // A folder that occupies the name of the copy is not a leftover to clear away, so it must
    // still be there.
    EXPECT_TRUE(fs::is_directory(bases.Carpeta() / "carpeta" / "CopTarveqMod.mdb"));
    // The account step needs no copy and has run.
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT type FROM pragma_table_info('T05_DECLARACIONES_73K') "
                                         "WHERE name = 'T05_CTADOM'")[0].CStr(),
              "TEXT(24)");
}

// What an earlier run left beside the database.
enum class Dejado { Nada, Copia, CopiaCortada };

// The value of the enum is the index into the list, so both must keep the same order and grow
// together. GoogleTest needs each name to be unique and made of letters and digits.
std::string NombreDejado(const ::testing::TestParamInfo<Dejado>& info) {
    static const char* const nombres[] = {"Nada", "Copia", "CopiaCortada"};
    return nombres[static_cast<int>(info.param)];
}

// Adds the leftover file as a parameter, so the interrupted update runs once for each state of the
// folder.
class TraspasoInterrumpido : public Traspaso, public ::testing::WithParamInterface<Dejado> {};

TEST_P(TraspasoInterrumpido, UnFalloEnMitadDelPasoDejaLaTablaComoEstabaYLaSiguienteVezSigue) {
    const Dejado dejado = GetParam();
    // A run killed while copying leaves the copy under its temporary name.
    const fs::path cortada = Comun::CopiaEnCurso(Copia());
    if (dejado == Dejado::Copia) std::ofstream(Copia()) << "copia de otra vez";
    if (dejado == Dejado::CopiaCortada) std::ofstream(cortada) << "copia cortada";
    // The added row repeats key 1. The old table accepts it and the update then fails while moving
    // the rows, after the copy has been dealt with.
    BasesPrueba::Ejecutar(bases.Usuario(), std::string(kDetalleYCensoAntiguos) +
                                               "INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG) VALUES (1, 'X');");
    const std::string esquema = Esquema(bases.Usuario());
    // rowid follows the order of insertion here, which keeps the two rows with key 1 in a fixed
    // order for the comparison.
    const auto filas = Consultar(bases.Usuario(), "SELECT T03_NUMREG FROM T03_DECLARACIONES ORDER BY rowid");

    EXPECT_THROW(traspaso->Traspaso(), Comun::ErrorEjecucion);
    EXPECT_EQ(Esquema(bases.Usuario()), esquema);
    EXPECT_EQ(Consultar(bases.Usuario(), "SELECT T03_NUMREG FROM T03_DECLARACIONES ORDER BY rowid"), filas);
    // The copy stays for the next run: the one found, untouched, or the one
    // just made, equal to the file that the step left as it was; a cut copy
    // is never taken for it.
    EXPECT_EQ(Leer(Copia()), dejado == Dejado::Copia ? "copia de otra vez" : Leer(bases.Usuario()));
    EXPECT_FALSE(fs::exists(cortada));

    // Removing the repeated row takes away the cause of the failure. The second run then has to
    // finish both tables from where the first left them and delete the copy it finds.
    BasesPrueba::Ejecutar(bases.Usuario(), "DELETE FROM T03_DECLARACIONES WHERE T03_NUMREG = 'X';");
    EXPECT_FALSE(traspaso->Traspaso());
    BasesPrueba nueva;
    EXPECT_EQ(Estructura(bases.Usuario(), "T03_DECLARACIONES"), Estructura(nueva.Usuario(), "T03_DECLARACIONES"));
    EXPECT_EQ(Estructura(bases.Usuario(), "T04_CENSO"), Estructura(nueva.Usuario(), "T04_CENSO"));
    EXPECT_FALSE(fs::exists(Copia()));
    EXPECT_TRUE(ganchos.mensajes.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, TraspasoInterrumpido,
                         ::testing::Values(Dejado::Nada, Dejado::Copia, Dejado::CopiaCortada),
                         NombreDejado);

// SQLite creates a missing file when it opens one with its default flags, so the test checks both
// the error and that no empty database appears under the wrong name.
TEST_F(Traspaso, UnArchivoQueNoExisteEsUnErrorYNoSeCrea) {
    traspaso->mdbmod((bases.Carpeta() / "NOESTA.mdb").string());
    EXPECT_THROW(traspaso->Traspaso(), Comun::ErrorEjecucion);
    EXPECT_FALSE(fs::exists(bases.Carpeta() / "NOESTA.mdb"));
}
