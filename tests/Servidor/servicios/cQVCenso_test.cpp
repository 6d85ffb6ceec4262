/*
 * The census service is tested against a real temporary database: rows are saved, read back,
 * renamed, deleted and counted per declarant. A row travels as a Variant array in the column order
 * of T04_CENSO, with one more element that carries the old permit number when a row is modified.
 * Other tests check the labels that errors gather on their way up and the theoretical census
 * worked out from stored declarations. The last one uses the row class alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "Comun/interfaces/_cQVT04.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::BasesPrueba;
using Pruebas::DescripcionDeError;
using ::testing::StartsWith;

namespace {

class CensoTest : public Pruebas::PruebaServicio<Comun::_cQVCenso> {
protected:
    // Census rows are written for stored declarants only.
    CensoTest() : PruebaServicio("Veldat.cQVCenso") { Sql("INSERT INTO T01_DECLARANTES (T01_CSDE) VALUES (1), (2);"); }

    // FilaRegCenso of declarant 1; element 15 is the permit number as loaded.
    static Variant Fila(const std::string& numper, const std::string& numperOriginal = "") {
        // The texts carry blanks on purpose, so that a test can see which fields are trimmed.
        // Elements 0 to 14 follow the table's columns.
        return Pruebas::Registro({1, numper, 2, "  R123  ", " MODELO ", " S-9 ", 20140115, " 11111111H ",
                                  "  Bar Pepe ", " C/ MAYOR ", 3, " BAR ", " ITZALBIDE ", 60016, " VALDORA ",
                                  numperOriginal});
    }
};

}  // namespace

// A declarant without rows is no error: lists and single rows come back Null, and the count is 0.
TEST_F(CensoTest, SinCensoListaNullYCuentaCero) {
    EXPECT_TRUE(servicio->ObtenerListaCenso(1).EsNull());
    EXPECT_TRUE(servicio->ObtenerListaCenso().EsNull());
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 0);
    EXPECT_TRUE(servicio->ObtenerRegCenso(1, "BS0001").EsNull());
}

TEST_F(CensoTest, AltaRecortaLosTextosSalvoPermisoYTitular) {
    EXPECT_EQ(servicio->GuardarRegCenso(Fila(" BS0001 "), true), 0);
    Variant fila = servicio->ObtenerRegCenso(1, " BS0001 ");
    ASSERT_FALSE(fila.EsNull());
    // The row read has the 15 columns at 0 to 14 and a spare element 15, which stays Empty. The
    // old permit number is not stored, so a caller that modifies the row must fill it in.
    ASSERT_EQ(fila.UBound(1), 15);
    const Variant esperada[] = {1, " BS0001 ", 2,  "R123",   "MODELO", "S-9",   20140115, "11111111H",
                                "  Bar Pepe ", "C/ MAYOR", 3, "BAR", "ITZALBIDE", 60016, "VALDORA"};
    for (int k = 0; k <= 14; ++k) EXPECT_EQ(fila(k), esperada[k]) << k;
    EXPECT_TRUE(fila(15).EsEmpty());

    // The holder's name keeps its outer blanks, as the row above shows, but a name of blanks alone
    // is stored as empty text.
    Variant blanco = Fila("BS0002");
    blanco(8) = "    ";
    servicio->GuardarRegCenso(blanco, true);
    EXPECT_EQ(servicio->ObtenerRegCenso(1, "BS0002")(8), Variant(""));

    Variant lista = servicio->ObtenerListaCenso(1);
    // The list is indexed by column and then row, with rows from 1, so two rows end at UBound(2) =
    // 2.
    ASSERT_EQ(lista.UBound(1), 15);
    ASSERT_EQ(lista.UBound(2), 2);
    EXPECT_TRUE(lista(15, 1).EsEmpty());
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 2);
}

TEST_F(CensoTest, ModificarConOtroPermisoRenombraLaFila) {
    servicio->GuardarRegCenso(Fila("BS0001"), true);
    // Element 15 finds the stored row and element 1 gives its new permit number. With false as the
    // second argument the row is updated, so the count stays at 1.
    Variant cambio = Fila("BS0009", "BS0001");
    cambio(4) = "OTRO MODELO";
    EXPECT_EQ(servicio->GuardarRegCenso(cambio, false), 0);
    EXPECT_TRUE(servicio->ObtenerRegCenso(1, "BS0001").EsNull());
    EXPECT_EQ(servicio->ObtenerRegCenso(1, "BS0009")(4), Variant("OTRO MODELO"));
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 1);

    // An old permit number that no row has (another copy deleted it) is
    // refused, and nothing changes.
    EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarRegCenso(Fila("BS0005", "BS0404"), false); }),
              Comun::Errores::RegistroEliminado);
    // The refused change asked for BS0005, so finding BS0009 shows that it neither renamed the row
    // nor took its place.
    EXPECT_EQ(BasesPrueba::Consultar(bases.Usuario(), "SELECT T04_NUMPER FROM T04_CENSO")[0].CStr(), "BS0009");
}

TEST_F(CensoTest, UnAltaRepetidaDevuelveElErrorDelMotor) {
    servicio->GuardarRegCenso(Fila("BS0001"), true);
    const auto error = Pruebas::ErrorDe([&] { servicio->GuardarRegCenso(Fila("BS0001"), true); });
    // Counted before the assertion, so a duplicate row is reported even when no error was raised.
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 1);
    ASSERT_TRUE(error) << "duplicate saved";
    // The extended code is kept whole: 1555 is 6 * 256 + 19, where 19 is SQLITE_CONSTRAINT.
    EXPECT_EQ(error->Number, 1555);  // SQLITE_CONSTRAINT_PRIMARYKEY
    EXPECT_EQ(error->Source, "SQLite");
    EXPECT_THAT(error->Description, StartsWith("UNIQUE constraint failed"));
}

TEST_F(CensoTest, UnaFilaQueNoSeConvierteNoEscribeNada) {
    Variant texto = Fila("BS0001");
    texto(2) = "dos";
    Variant nulo = Fila("BS0001");
    nulo(7) = Variant::Null();
    // This row ends at 14 and lacks the old permit number, which a modification has to read.
    Variant corta = Variant::Arreglo(0, 14);
    for (int k = 0; k <= 14; ++k) corta(k) = Fila("BS0001")(k);
    struct Caso {
        Variant fila;
        bool nueva;
        int error;
    };
    // Text in a number, Null in a text and a missing element each raise their own error. The count
    // of 0 at the end shows that the row is converted before anything is written.
    const Caso casos[] = {{texto, true, Comun::Errores::TiposNoCoinciden},
                          {nulo, true, Comun::Errores::UsoNoValidoDeNull},
                          {corta, false, Comun::Errores::SubindiceFueraDeIntervalo}};
    for (const Caso& caso : casos)
        EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarRegCenso(caso.fila, caso.nueva); }), caso.error);
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 0);
}

TEST_F(CensoTest, EliminarUnoYTodos) {
    servicio->GuardarRegCenso(Fila("BS0001"), true);
    servicio->GuardarRegCenso(Fila("BS0002"), true);
    // Declarant 2 gets the same permit number as declarant 1, since the key joins both columns.
    // Its row must survive the deletions below.
    Variant ajena = Fila("BS0001");
    ajena(0) = 2;
    servicio->GuardarRegCenso(ajena, true);

    // Deleting a permit that no row has raises no error and removes nothing.
    servicio->EliminarRegCenso(1, "BS0404");
    servicio->EliminarRegCenso(1, "BS0001");
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 1);
    servicio->EliminarCenso(1);
    EXPECT_TRUE(servicio->ObtenerListaCenso(1).EsNull());
    EXPECT_EQ(servicio->NumeroDeRegCenso(1), 0);
    EXPECT_EQ(servicio->NumeroDeRegCenso(2), 1);
}

TEST_F(CensoTest, LosFallosLlevanLasDosEtiquetas) {
    Sql("DROP TABLE T04_CENSO; DROP TABLE T06_MAQUINAS_73K;");
    // Each layer puts its label before the text it receives, so the service comes first, then the
    // row class, then the engine's message. EliminarCenso adds only the service's label, and
    // GuardarRegCenso adds none.
    EXPECT_THAT(DescripcionDeError([&] { servicio->ObtenerListaCenso(1); }),
                StartsWith("cQVCenso.ObtenerListaCenso cQVT04.ObtenerListaCenso no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->ObtenerRegCenso(1, "X"); }),
                StartsWith("cQVCenso.ObtenerRegCenso cQVT04.ObtenerRegCenso no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->NumeroDeRegCenso(1); }),
                StartsWith("cQVCenso.NumeroDeRegCenso cQVT04.NumeroDeRegCenso no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->EliminarCenso(1); }), StartsWith("cQVCenso.EliminarCenso no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->GuardarRegCenso(Fila("BS0001"), true); }), StartsWith("no such table"));

    // The two output arguments start with recognisable values, so the test can tell that a failed
    // call leaves them as they were.
    Variant incidencias = "antes";
    Variant censo = 7;
    EXPECT_THAT(DescripcionDeError([&] { servicio->ObtenerListaCensoTeorico(1, 2014, 2, incidencias, censo); }),
                StartsWith("cQVCenso.ObtenerListaCensoTeorico cQVT04.ObtenerListaIncidencias no such table"));
    EXPECT_EQ(incidencias, Variant("antes"));
    EXPECT_EQ(censo, Variant(7));
}

// The worked example stored for declarant 1, with a withdrawal in 2014 Q3
// that a request up to Q2 must leave out, and declarant 2's own declaration.
TEST_F(CensoTest, CensoTeoricoHastaCadaTrimestre) {
    // The third quarter of 2013 withdraws BS0002 and adds BS0003. Declaration 15 then repeats both
    // moves, which change nothing and give the two incidents expected from 2014 on. Declaration 17
    // adds BS0002 again.
    Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_CTADOM) "
        "VALUES (10, 1, 2013, 1, 'A', ' '), (12, 1, 2013, 3, 'M', ' '), (15, 1, 2014, 1, 'M', ' '), "
        "(17, 1, 2014, 2, 'M', ' '), (18, 1, 2014, 3, 'B', ' '), (11, 2, 2013, 1, 'B', ' ');"
        "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES "
        "(10, 'BS0002', ' '), (10, 'BS0001', ' '), (12, 'BS0003', 'A'), (12, 'BS0002', 'B'), "
        "(15, 'BS0002', 'B'), (15, 'BS0003', 'A'), (17, 'BS0002', 'A');");
    // Joins permit and state, elements 3 and 4, into one text. These rows start at 0, unlike those
    // of ObtenerListaCenso, and a Null census gives empty text.
    auto estados = [](const Variant& censo) {
        std::string s;
        for (int i = 0; !censo.EsNull() && i <= censo.UBound(2); ++i)
            s += censo(3, i).CStr() + "=" + censo(4, i).CStr() + ";";
        return s;
    };
    struct Caso {
        std::int32_t ejercicio;
        std::int16_t periodo;
        const char* censo;
        int incidencias;  // rows, or -1 for Null
    };
    // Up to 2014 Q2 BS0002 is back as A, while up to Q1 it is still B. The withdrawal in Q3
    // empties the census but keeps both incidents. The year 2012 comes before every declaration,
    // so both results are empty.
    const Caso casos[] = {
        {2014, 2, "BS0001= ;BS0002=A;BS0003=A;", 2},
        {2014, 1, "BS0001= ;BS0002=B;BS0003=A;", 2},
        {2013, 4, "BS0001= ;BS0002=B;BS0003=A;", -1},
        {2014, 3, "", 2},
        {2012, 4, "", -1},
    };
    for (const Caso& caso : casos) {
        Variant incidencias, censo;
        // The call itself returns Empty; the results arrive through the last two arguments.
        EXPECT_TRUE(servicio->ObtenerListaCensoTeorico(1, caso.ejercicio, caso.periodo, incidencias, censo).EsEmpty());
        EXPECT_EQ(estados(censo), caso.censo) << caso.ejercicio << "/" << caso.periodo;
        // Incident rows also start at 0, so their number is the upper bound plus one. Null has no
        // bounds and is tested first.
        EXPECT_EQ(incidencias.EsNull() ? -1 : incidencias.UBound(2) + 1, caso.incidencias)
            << caso.ejercicio << "/" << caso.periodo;
    }
    Variant incidencias, censo;
    servicio->ObtenerListaCensoTeorico(1, 2014, 2, incidencias, censo);
    EXPECT_EQ(incidencias(1, 0), Variant("BS0002"));
    EXPECT_EQ(incidencias(2, 0), Variant("Máquina"));
    EXPECT_EQ(incidencias(5, 1), Variant(4));
    EXPECT_EQ(censo(0, 0).Tipo(), Comun::TipoVariant::Long);  // the machine key
    EXPECT_EQ(censo(2, 0).Tipo(), Comun::TipoVariant::Byte);  // the quarter as stored
}

// The row class is creatable by its ProgID; its lets trim as the census stores.
TEST(cQVT04, SeCreaPorSuProgIdYSusTextosSeRecortan) {
    auto fila = Comun::CrearObjeto<Comun::_cQVT04>("Veldat.cQVT04");
    // The setter trims the model but keeps the blanks of the holder's name and of the permit
    // number, as a saved row does. The permit also keeps its lower case.
    fila->datT04_NOMMOD("  MODELO  ");
    fila->datT04_INOMBRE("  Bar  ");
    fila->datT04_NUMPER(" bs0001 ");
    EXPECT_EQ(fila->datT04_NOMMOD(), "MODELO");
    EXPECT_EQ(fila->datT04_INOMBRE(), "  Bar  ");
    EXPECT_EQ(fila->datT04_NUMPER(), " bs0001 ");
}
