/*
 * These tests run SQL on temporary SQLite files through the connection layer and check what comes
 * back. A statement gives a Recordset, and ObtenerArray drains it into a Variant whose shape
 * depends on the mode. The file paths and the shared connection belong to the current thread, so
 * SetUp stores the paths before a test opens an OperacionBD, which receives only a slot. The later
 * tests cover closing, engine errors, missing files and the release of a thread's state.
 */
#include "Servidor/conexion/cQVConexionDAO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"
#include "Comun/objeto.h"
#include "Servidor/conexion/OperacionBD.h"
#include "Servidor/conexion/QVGeneral.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/errores.h"
#include "tests/apoyo/grabadores.h"

using Comun::Variant;
using namespace Veldat;

namespace {

class Conexion : public ::testing::Test {
protected:
    void SetUp() override {
        // OperacionBD is given no path, so both must be in the thread's state before a test body
        // creates one.
        QVGeneral::Estado().mdbmod = bases.Usuario();
        QVGeneral::Estado().mdblec = bases.Referencia();
        // The second row leaves C NULL so that the array tests can tell a stored Null from a cell
        // that was not filled.
        Pruebas::BasesPrueba::Ejecutar(bases.Usuario(),
                                       "CREATE TABLE T9 (A INTEGER, B TEXT, C SMALLINT);"
                                       "INSERT INTO T9 VALUES (1, 'uno', 10), (2, 'dos', NULL), (3, 'tres', 30);");
    }
    Pruebas::BasesPrueba bases;
};

}  // namespace

// Only the last part of the path counts, compared whole and without regard to case, so a further
// extension such as .bak makes it another file.
TEST(ReglaDeRanura, ElNombreDeLaBaseDeUsuarioEnCualquierCarpetaYCaso) {
    struct Caso {
        const char* ruta;
        bool usuario;
    };
    const Caso casos[] = {
        {"/x/Tablas/RIZIVIRI.mdb", true}, {"/otra/riziviri.MDB", true}, {"riziviri.mdb", true},
        {"/x/Tablas/VUDUDODU.mdb", false}, {"/x/RIZIVIRI.mdb.bak", false}, {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(cQVConexionDAO::EsBaseUsuario(c.ruta), c.usuario) << c.ruta;
}

TEST_F(Conexion, FormasDelArreglo) {
    OperacionBD op(BaseDatos::Usuario);
    auto& cx = op.Conexion();

    Recordset tabla = cx.openRecordset("SELECT A, B, C FROM T9 WHERE A < 3 ORDER BY A");
    // Mode 2 gives a table indexed by column and then row. The columns A, B, C take 0 to 2 and one
    // spare column 3 stays Empty. Rows start at 1 and row 0 is Empty too, so the two rows read end
    // at UBound(2) = 2.
    Variant v = QVGeneral::ObtenerArray(tabla, 2);
    EXPECT_EQ(v.UBound(1), 3);
    EXPECT_EQ(v.UBound(2), 2);
    EXPECT_EQ(v(1, 2).CStr(), "dos");
    EXPECT_EQ(v(0, 1).Tipo(), Comun::TipoVariant::Long);
    EXPECT_EQ(v(2, 1).Tipo(), Comun::TipoVariant::Integer);
    EXPECT_TRUE(v(2, 2).EsNull());
    for (int j = 0; j <= 3; ++j) EXPECT_TRUE(v(j, 0).EsEmpty());
    EXPECT_TRUE(v(3, 1).EsEmpty());
    // Filling the array consumes the recordset, so a second read of it would find no rows.
    EXPECT_TRUE(tabla.EOF_());

    Recordset columna = cx.openRecordset("SELECT B FROM T9 ORDER BY A");
    // Mode 1 gives a plain list that starts at 0, unlike the table, so the third row is c(2).
    Variant c = QVGeneral::ObtenerArray(columna, 1);
    EXPECT_EQ(c.LBound(), 0);
    EXPECT_EQ(c.UBound(), 2);
    EXPECT_EQ(c(2).CStr(), "tres");

    Recordset registro = cx.openRecordset("SELECT * FROM T03_DECLARACIONES WHERE 0 = 1");
    EXPECT_TRUE(QVGeneral::ObtenerArray(registro, 0).EsNull());
    // Only two columns are given, so the 1 read later at r(3) is the default of T03_NUMPUE, the
    // fourth column. The table has 19 columns, 0 to 18, and r(19) is the spare Empty element.
    cx.execute("INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_NUMREG) VALUES (?, ?)", {Variant(5), Variant("R1")});
    Recordset uno = cx.openRecordset("SELECT * FROM T03_DECLARACIONES WHERE T03_CSCI = ?", {Variant(5)});
    Variant r = QVGeneral::ObtenerArray(uno, 0);
    EXPECT_EQ(r.UBound(), 19);
    EXPECT_EQ(r(1).CStr(), "R1");
    EXPECT_EQ(r(3).CInt(), 1);
    EXPECT_TRUE(r(19).EsEmpty());

    // An empty result gives Null whatever the mode, even for 7, so callers test EsNull before they
    // ask for bounds.
    for (int modo : {0, 1, 2, 7}) {
        Recordset vacio = cx.openRecordset("SELECT A, B FROM T9 WHERE A > 100");
        EXPECT_TRUE(QVGeneral::ObtenerArray(vacio, modo).EsNull()) << modo;
    }
    Recordset dos = cx.openRecordset("SELECT A FROM T9");
    // Mode 0 holds a single record. T9 has three rows, and the call raises error 9 instead of
    // returning the first one.
    EXPECT_EQ(Pruebas::NumeroDeError([&] { QVGeneral::ObtenerArray(dos, 0); }), 9);
}

// The declared type picks the class of a value, and a value too large for that class widens. A
// SMALLINT of 40000 exceeds 32767 and becomes Long, a TINYINT of 300 exceeds 255 and becomes Long,
// and an INTEGER of 3000000000 exceeds 2147483647 and becomes Double.
TEST_F(Conexion, ElTipoDeclaradoDeCadaColumnaDaLaClaseDelValor) {
    Pruebas::BasesPrueba::Ejecutar(bases.Usuario(),
                                   "CREATE TABLE T8 (N INTEGER, T TEXT(10), V varchar(5), R REAL, S SMALLINT, "
                                   "B TINYINT, X);"
                                   "INSERT INTO T8 VALUES (12, 34, '', 7, 40000, 300, 5), "
                                   "(3000000000, NULL, 'a', NULL, 2, 255, 'x');");
    OperacionBD op(BaseDatos::Usuario);
    // N + 1 is an expression and has no declared type, so its class comes from the value alone.
    // Ordering by rowid keeps the insertion order that the expected rows rely on.
    Recordset rs = op.Conexion().openRecordset("SELECT N, T, V, R, S, B, X, N + 1 FROM T8 ORDER BY rowid");
    Variant v = QVGeneral::ObtenerArray(rs, QVGeneral::kTabla);
    using T = Comun::TipoVariant;
    struct Caso {
        int columna, fila;
        T tipo;
        Variant valor;
    };
    const Caso casos[] = {
        {0, 1, T::Long, 12},          {0, 2, T::Double, 3000000000.0},  // beyond 32 bits
        {1, 1, T::String, "34"},      {1, 2, T::Null, Variant::Null()},  // a number in a text column reads as text
        {2, 1, T::String, ""},        {2, 2, T::String, "a"},
        {3, 1, T::Double, 7.0},       {3, 2, T::Null, Variant::Null()},
        {4, 1, T::Long, 40000},       {4, 2, T::Integer, std::int16_t{2}},
        {5, 1, T::Long, 300},         {5, 2, T::Byte, std::uint8_t{255}},
        {6, 1, T::Long, 5},           {6, 2, T::String, "x"},  // no declared type: as the engine holds it
        {7, 1, T::Long, 13},          {7, 2, T::Double, 3000000001.0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(v(c.columna, c.fila).Tipo(), c.tipo) << c.columna << "," << c.fila;
        EXPECT_EQ(v(c.columna, c.fila), c.valor) << c.columna << "," << c.fila;
    }
    EXPECT_TRUE(rs.EOF_());
}

// SQLite refuses a plain close while statements are pending, so Cerrar has to finalize the open
// recordsets first. The objects a and b outlive the close and must then report themselves closed
// and raise an error on use, not touch a freed statement.
TEST_F(Conexion, CerrarCierraLosRecordsetsAbiertosYLaBase) {
    auto& cx = QVGeneral::gConexion();
    cx.InicializaBD(bases.Usuario());
    Recordset a = cx.openRecordset("SELECT A FROM T9");
    Recordset b = cx.openRecordset("SELECT B FROM T9");
    EXPECT_NO_THROW(cx.Cerrar());
    EXPECT_FALSE(a.Abierto());
    EXPECT_FALSE(b.Abierto());
    EXPECT_THROW(a.RecordCount(), Comun::ErrorEjecucion);
    EXPECT_THROW(cx.execute("DELETE FROM T9"), Comun::ErrorEjecucion);
}

TEST_F(Conexion, UnaInstruccionRechazadaLlegaConElNumeroYTextoDelMotor) {
    Pruebas::GrabadorGanchos ganchos;
    {
        OperacionBD op(BaseDatos::Usuario);
        const auto error = Pruebas::ErrorDe([&] { op.Conexion().execute("INSERT INTO NoExiste VALUES (1)"); });
        // The assertion stops the test here when no error came, because the lines below
        // dereference it.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number, 1);
        EXPECT_NE(error->Description.find("no such table: NoExiste"), std::string::npos);
        EXPECT_EQ(error->Source, "SQLite");
        // The pointer is back to normal even after the failing step.
        EXPECT_EQ(ganchos.punteros.back(), Comun::Ganchos::PunteroNormal);
    }
    // Values travel as parameters, never as statement text; a second
    // statement in the text is refused.
    OperacionBD op(BaseDatos::Usuario);
    EXPECT_THROW(op.Conexion().execute("DELETE FROM T9; DROP TABLE T9"), Comun::ErrorEjecucion);
    // The quote and the DROP are stored as plain text. The final count of 4 is the three initial
    // rows plus this one, which also shows that the DELETE in the refused text did not run.
    op.Conexion().execute("INSERT INTO T9 (B) VALUES (?)", {Variant("x'); DROP TABLE T9; --")});
    EXPECT_EQ(op.Conexion().openRecordset("SELECT COUNT(*) FROM T9").Fields(0).CLng(), 4);
}

TEST_F(Conexion, LaOperacionCierraLaBaseTambienCuandoFalla) {
    // The operation lives inside the try block, so its destructor runs while the exception
    // unwinds, before the checks that follow.
    try {
        OperacionBD op(BaseDatos::Usuario);
        op.Conexion().execute("UPDATE T9 SET A = 9 WHERE A = 1");
        op.Conexion().execute("BORRAR");
    } catch (const Comun::ErrorEjecucion&) {
    }
    // Closed: another process can take the file at once.
    Pruebas::BasesPrueba::Ejecutar(bases.Usuario(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
    EXPECT_THROW(QVGeneral::gConexion().execute("SELECT 1"), Comun::ErrorEjecucion);
}

TEST_F(Conexion, LasRutasSeCompartenEnElHiloYNoEntreHilos) {
    QVGeneral::Estado().mdbmod = "/ninguna/RIZIVIRI.mdb";
    // The starting text differs from the expected empty one, so the test also shows that the other
    // thread did read its own state. The join orders that write before the comparison.
    std::string enOtroHilo = "sin leer";
    std::thread([&] { enOtroHilo = QVGeneral::Estado().mdbmod; }).join();
    EXPECT_EQ(enOtroHilo, "");
    EXPECT_EQ(QVGeneral::Estado().mdbmod, "/ninguna/RIZIVIRI.mdb");
}

TEST_F(Conexion, UnArchivoQueNoExisteFallaSinCrearse) {
    // One path lacks its folder, another only the file, and the third is empty. SQLite can create
    // a missing file on opening, which would hide a wrong path behind an empty database, so the
    // file must still be absent afterwards.
    auto falta = bases.Carpeta() / "falta" / "RIZIVIRI.mdb";
    auto tampoco = bases.Carpeta() / "VUDUDODU2.mdb";
    for (const std::string& ruta : {falta.string(), tampoco.string(), std::string()}) {
        EXPECT_THROW(QVGeneral::gConexion().InicializaBD(ruta), Comun::ErrorEjecucion) << ruta;
        EXPECT_FALSE(std::filesystem::exists(ruta)) << ruta;
    }
}

TEST_F(Conexion, UnaClaveBorradaNoSeReutiliza) {
    OperacionBD op(BaseDatos::Usuario);
    auto& cx = op.Conexion();
    cx.execute("INSERT INTO T01_DECLARANTES (T01_NIF) VALUES ('A')");
    cx.execute("INSERT INTO T01_DECLARANTES (T01_NIF) VALUES ('B')");
    // The row deleted is the one with the highest key. A plain SQLite integer key would hand that
    // number out again, so C must get a greater one, or references left to B would point to C.
    int32_t segunda = cx.openRecordset("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES").Fields(0).CLng();
    cx.execute("DELETE FROM T01_DECLARANTES WHERE T01_CSDE = ?", {Variant(segunda)});
    cx.execute("INSERT INTO T01_DECLARANTES (T01_NIF) VALUES ('C')");
    EXPECT_GT(cx.openRecordset("SELECT MAX(T01_CSDE) FROM T01_DECLARANTES").Fields(0).CLng(), segunda);
}

TEST_F(Conexion, TextosSeComparanSinMayusculas) {
    OperacionBD op(BaseDatos::Usuario);
    auto& cx = op.Conexion();
    cx.execute("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (1, 'BS0001')");
    // The key ignores case, so bs0001 collides with BS0001, and the lookup below finds the same
    // row as Bs0001.
    EXPECT_THROW(cx.execute("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (1, 'bs0001')"),
                 Comun::ErrorEjecucion);
    EXPECT_EQ(cx.openRecordset("SELECT COUNT(*) FROM T04_CENSO WHERE T04_NUMPER = ?", {Variant("Bs0001")})
                  .Fields(0)
                  .CLng(),
              1);
}

TEST_F(Conexion, UnaInstruccionRechazadaNoDejaSentenciasSinCerrar) {
    auto& cx = QVGeneral::gConexion();
    cx.InicializaBD(bases.Usuario());
    struct Caso {
        const char* sql;
        std::vector<Variant> parametros;
    };
    // The first text is refused for its tail, the next two for a mismatch between markers and
    // values, and the last while binding, after the statement has been prepared. Each path has to
    // finalize what it prepared.
    const Caso rechazadas[] = {
        {"DELETE FROM T9; DROP TABLE T9", {}},          // a second statement
        {"DELETE FROM T9 WHERE A = ?", {}},             // a parameter without value
        {"DELETE FROM T9", {1}},                        // a value without parameter
        {"SELECT ?", {Variant::Arreglo(0, 1)}},         // a value that cannot be bound
    };
    for (const Caso& caso : rechazadas) {
        EXPECT_THROW(cx.execute(caso.sql, caso.parametros), Comun::ErrorEjecucion) << caso.sql;
        // A statement left unfinalized would keep the file open after the close.
        EXPECT_EQ(sqlite3_next_stmt(cx.BaseAbierta(), nullptr), nullptr) << caso.sql;
    }
    cx.Cerrar();
}

TEST_F(Conexion, LiberarElHiloCierraSuConexionYOlvidaSusRutas) {
    QVGeneral::gConexion().InicializaBD(bases.Usuario());
    QVGeneral::gConexion().InicializaBD(bases.Referencia());
    TarveloLiberarHilo();
    EXPECT_EQ(QVGeneral::Estado().mdbmod, "");
    EXPECT_EQ(QVGeneral::Estado().mdblec, "");
    // A fresh connection of the thread, with nothing open in either slot.
    for (const std::string& ruta : {bases.Usuario(), bases.Referencia()}) {
        // Dbname selects the slot that the path belongs to, so the loop tries the user slot and
        // then the reference slot.
        QVGeneral::gConexion().Dbname(ruta);
        EXPECT_THROW(QVGeneral::gConexion().execute("SELECT 1"), Comun::ErrorEjecucion) << ruta;
    }
    // Releasing the thread is not final: the next use gets a working connection, and the rows on
    // disk are intact.
    QVGeneral::gConexion().InicializaBD(bases.Usuario());
    EXPECT_EQ(QVGeneral::gConexion().openRecordset("SELECT COUNT(*) FROM T9").Fields(0).CLng(), 3);
}

TEST_F(Conexion, UnTextoLlegaEnteroAlMotorTambienConUnNulDentro) {
    OperacionBD op(BaseDatos::Usuario);
    // The strings with a NUL are built with an explicit length, since a plain literal would end at
    // the NUL. The engine must see all four bytes of the third case, 61 00 62 63.
    const std::pair<std::string, std::string> casos[] = {
        {"", ""}, {"abc", "616263"}, {std::string("a\0bc", 4), "61006263"}, {std::string("\0", 1), "00"}};
    for (const auto& [texto, hex] : casos)
        EXPECT_EQ(op.Conexion().openRecordset("SELECT hex(?)", {Variant(texto)}).Fields(0).CStr(), hex) << hex;
}
