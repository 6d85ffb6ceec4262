/*
 * Exercises the general data service through its interface, against a user database and a
 * reference database held by the fixture. The fixture creates the service by name and hands it
 * both databases before a test calls it. A typical test writes rows straight into one database
 * with SQL, calls the service, and compares the answer with literal values or with a direct query
 * on the same table. Googletest builds a new fixture object for each test, so a test here may
 * empty or drop a table once it has no further use for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Datos/provincia_propia.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/errores.h"

using Comun::Variant;
using Pruebas::BasesPrueba;
using Pruebas::NumeroDeError;

namespace {

class DatosGeneral : public ::testing::Test {
protected:
    // The service is told where both databases are before the test body runs, since calls below
    // read one or the other: the declarations and user settings from the first, the rates and
    // names from the second.
    DatosGeneral() : datos(Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral")) {
        datos->mdbmod(bases.Usuario());
        datos->mdblec(bases.Referencia());
    }

    // Declared before the service so that it is built first and destroyed last. The constructor
    // body uses it, and the service is released while the databases still exist.
    BasesPrueba bases;
    std::shared_ptr<Comun::_cQVDatosGeneral> datos;
};

}  // namespace

TEST_F(DatosGeneral, LaTasaEsLaUltimaFilaNoPosteriorAlPeriodoPedido) {
    // The type C row of 2015/2 matches one requested period exactly, so a search that ignored the
    // type would return 9999 instead of 1510.
    BasesPrueba::Ejecutar(bases.Referencia(),
                          "DELETE FROM T04_TASAS;"
                          "INSERT INTO T04_TASAS VALUES ('B', 2014, 1, 1400, 14, 350, 4),"
                          " ('B', 2015, 1, 1510, 15, 380, 5), ('B', 2015, 3, 1530, 16, 390, 6),"
                          " ('C', 2015, 2, 9999, 99, 999, 9);");
    struct Caso {
        std::int16_t ejercicio, periodo;
        std::int32_t cuotaAnual;
    };
    // Year and period are compared as a pair. 2015/2 falls back to 2015/1, 2015/3 matches itself,
    // and 2016/1 still gets 2015/3 although 3 is greater than 1. Period 0 of 2015 precedes that
    // year's rows and falls back to 2014.
    for (const Caso& c : {Caso{2015, 2, 1510}, Caso{2015, 3, 1530}, Caso{2016, 1, 1530}, Caso{2015, 0, 1400}}) {
        Variant tasas = datos->CargarTasas("B", c.ejercicio, c.periodo);
        ASSERT_EQ(tasas.UBound(1), 4);
        EXPECT_EQ(tasas(0).CLng(), c.cuotaAnual) << c.ejercicio << "/" << c.periodo;
        // The last element has no column of its own: it is the sum of the two before it.
        EXPECT_EQ(tasas(4).CLng(), tasas(2).CLng() + tasas(3).CLng());
    }
    // 2013/4 comes before the earliest B row, so there is nothing to fall back to and the call
    // raises an error instead of returning an empty array.
    EXPECT_EQ(NumeroDeError([&] { datos->CargarTasas("B", 2013, 4); }), 3021);
}

TEST_F(DatosGeneral, LosNombresVanEnMayusculasYVaciosParaUnCodigoDesconocido) {
    // Accented letters and ñ are stored in lower case because SQLite's built-in upper-casing
    // changes ASCII letters only; a result such as "VÍA ÑANDÚ" needs a conversion that knows the
    // others.
    BasesPrueba::Ejecutar(bases.Referencia(),
                          "INSERT INTO T03_MUNICIPIOS VALUES (255, 'Ñabarreta-Txiki');"
                          "INSERT INTO T02_SIGLASVIA VALUES ('XY', 'Vía ñandú', 'Bidé ülü');");
    struct Caso {
        std::function<std::string()> consulta;
        std::string esperado;
    };
    const std::int16_t castellano = 0, euskera = 1000;
    // The table pairs both language values with known and unknown codes. An unknown code gives an
    // empty text, not an error, and the street code is found in either case: "xy" reaches the row
    // stored as 'XY'.
    const Caso casos[] = {
        {[&] { return datos->ObtenerNombreProvincia(12, castellano); }, "CASTELLÓN/CASTELLÓ"},
        {[&] { return datos->ObtenerNombreProvincia(kProvinciaPropia, euskera); }, "VALDORA"},
        {[&] { return datos->ObtenerNombreProvincia(14, euskera); }, "KORDOBA"},
        {[&] { return datos->ObtenerNombreProvincia(99, castellano); }, ""},
        {[&] { return datos->ObtenerNombreCalle("xy", castellano); }, "VÍA ÑANDÚ"},
        {[&] { return datos->ObtenerNombreCalle("XY", euskera); }, "BIDÉ ÜLÜ"},
        {[&] { return datos->ObtenerNombreCalle("ZZ", euskera); }, ""},
        {[&] { return datos->ObtenerNombreMunicipio(255, euskera); }, "ÑABARRETA-TXIKI"},
        {[&] { return datos->ObtenerNombreMunicipio(0, castellano); }, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.consulta(), c.esperado);
}

TEST_F(DatosGeneral, CargarResultadoDevuelveCodigoYNombreDesdeLaFilaCero) {
    Variant lista;
    datos->CargarResultado("SELECT T02_CODIGO, T02_CAS FROM T02_SIGLASVIA ORDER BY T02_CAS", lista);
    const auto filas = BasesPrueba::Consultar(bases.Referencia(), "SELECT T02_CODIGO FROM T02_SIGLASVIA ORDER BY T02_CAS");
    ASSERT_EQ(lista.UBound(1), 1);
    ASSERT_EQ(lista.UBound(2), static_cast<int>(filas.size()) - 1);
    EXPECT_EQ(lista(0, 0), filas[0]);
    EXPECT_EQ(lista(0, lista.UBound(2)), filas.back());

    // A query without rows still yields a two-column array with one row, whose elements are Empty.
    // Callers must therefore test the contents, as the upper bound is 0 here just as for a single
    // real row. The filled list from the first call is passed in again and must be replaced.
    datos->CargarResultado("SELECT T03_CODMUN, T03_NOMMUN FROM T03_MUNICIPIOS WHERE T03_CODMUN > 255", lista);
    ASSERT_EQ(lista.UBound(1), 1);
    ASSERT_EQ(lista.UBound(2), 0);
    EXPECT_TRUE(lista(0, 0).EsEmpty());
    EXPECT_TRUE(lista(1, 0).EsEmpty());
}

TEST_F(DatosGeneral, CargarResultadoRehusaLoQueNoEsUnaConsultaDeLectura) {
    const std::string adjunta = (bases.Carpeta() / "otra.mdb").string();
    // The texts cover changes to rows and tables, a transaction start, attaching another file, and
    // a valid SELECT with a DELETE behind it. The last shows that looking at the first word is not
    // enough.
    for (const std::string& sql : {std::string("DELETE FROM T01_PROVINCIAS"),
                                   std::string("UPDATE T01_PROVINCIAS SET T01_PROCAS = 'X'"),
                                   std::string("DROP TABLE T01_PROVINCIAS"), std::string("BEGIN"),
                                   "ATTACH DATABASE '" + adjunta + "' AS otra",
                                   std::string("SELECT T01_PROID, T01_PROCAS FROM T01_PROVINCIAS; DELETE FROM T01_PROVINCIAS")}) {
        // A refused query must leave the caller's variable alone, so it starts with a text that
        // can be recognised afterwards.
        Variant lista = "sin tocar";
        EXPECT_NE(NumeroDeError([&] { datos->CargarResultado(sql, lista); }), 0) << sql;
        EXPECT_EQ(lista.CStr(), "sin tocar");
    }
    EXPECT_EQ(BasesPrueba::Consultar(bases.Referencia(), "SELECT COUNT(*) FROM T01_PROVINCIAS")[0].CLng(), 53);
    EXPECT_FALSE(std::filesystem::exists(adjunta));
}

TEST_F(DatosGeneral, AjustesDelUsuario) {
    // The defaults are read first, because the two writes below replace them for good within this
    // test.
    EXPECT_EQ(datos->ObtenerIdioma(), "C");
    EXPECT_EQ(datos->ObtenerActOnline(), -1);
    datos->ModificarIdioma("E");
    EXPECT_TRUE(datos->GuardarActOnline(1).EsEmpty());
    EXPECT_EQ(datos->ObtenerIdioma(), "E");
    EXPECT_EQ(datos->ObtenerActOnline(), 1);
}

TEST_F(DatosGeneral, SinFilaDeLaEntregaLosLimitesVanVaciosYLaDireccionTambien) {
    BasesPrueba::Ejecutar(bases.Referencia(), "DELETE FROM T00_GENERAL;");
    Variant limites = "sin tocar";
    // Without the general row the caller still gets four elements, all Empty, in place of the text
    // it passed in.
    datos->CargarDatosGenerales(limites);
    ASSERT_EQ(limites.UBound(1), 3);
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(limites(i).EsEmpty());
    EXPECT_EQ(datos->URLAct(), "");
}

TEST_F(DatosGeneral, EjerPerMaxMiraSoloLasDeclaracionesDelDeclarante) {
    // The rows separate three mistakes: 2016/2 belongs to another declarant, 2014/4 has a high
    // period in an older year, and 2015/1 is an earlier period of the right year. Declarant 2 must
    // get 2015/4.
    BasesPrueba::Ejecutar(bases.Usuario(),
                          "INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER)"
                          " VALUES (1, 2016, 2, 'BS1'), (2, 2015, 1, 'BS2'), (2, 2015, 4, 'BS2'), (2, 2014, 4, 'BS3');");
    std::int16_t ejercicio = 0, periodo = 0;
    datos->EjerPerMax(2, ejercicio, periodo);
    EXPECT_EQ(ejercicio, 2015);
    EXPECT_EQ(periodo, 4);

    // A declarant without declarations raises the error before either output is assigned, so both
    // keep the values of the previous call.
    EXPECT_EQ(NumeroDeError([&] { datos->EjerPerMax(3, ejercicio, periodo); }), 3021);
    EXPECT_EQ(ejercicio, 2015);
    EXPECT_EQ(periodo, 4);
}

TEST_F(DatosGeneral, RellenarBancos) {
    Variant bancos = datos->RellenarBancos();
    const auto codigos = BasesPrueba::Consultar(bases.Referencia(), "SELECT TBAN_CODI FROM TBANCOS ORDER BY TBAN_CODI");
    ASSERT_EQ(bancos.UBound(1), 2);
    // Banks start at row 1 and row 0 stays Empty, so the upper bound equals the number of banks,
    // not that number less one.
    ASSERT_EQ(bancos.UBound(2), static_cast<int>(codigos.size()));
    EXPECT_EQ(bancos(0, 1), codigos.front());
    EXPECT_TRUE(bancos(0, 0).EsEmpty());
    EXPECT_TRUE(bancos(2, 1).EsEmpty());

    BasesPrueba::Ejecutar(bases.Referencia(), "DELETE FROM TBANCOS;");
    // With no banks the result is Null, not an array holding just the blank row.
    EXPECT_TRUE(datos->RellenarBancos().EsNull());

    BasesPrueba::Ejecutar(bases.Referencia(), "DROP TABLE TBANCOS;");
    const std::string descripcion = Pruebas::DescripcionDeError([&] { datos->RellenarBancos(); });
    // Searching backwards from position 0 is a prefix test: the operation's name must come first,
    // while the database's own wording after it is left open.
    EXPECT_EQ(descripcion.rfind("cQVDatosGeneral.RellenarBancos ", 0), 0u) << descripcion;
}
