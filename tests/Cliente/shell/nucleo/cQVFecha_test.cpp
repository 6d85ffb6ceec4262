/*
 * Checks the conversion between dates as text and as yyyymmdd numbers, and the language setting
 * that decides the layout. Language code "C" reads and writes day/month/year, and other codes
 * year/month/day. Setting the language also saves it through a store and moves a global text
 * offset, so the fixture supplies a store in memory and resets the offset after each test.
 */
#include "Cliente/shell/nucleo/cQVFecha.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"
#include "tests/apoyo/almacen_idioma_memoria.h"

namespace {

using Pruebas::AlmacenIdiomaEnMemoria;

class Fechas : public ::testing::Test {
protected:
    // Has to come before any change of language, since setting one writes to the store.
    void SetUp() override { fecha.PonerAlmacen(almacen); }
    void TearDown() override { GeneralQV::IdiomaOffset = 0; }
    void Idioma(const char* codigo) { fecha.IDI(codigo); }

    // The test keeps its own hold on the store so that it can read what was saved or make saving
    // fail.
    std::shared_ptr<AlmacenIdiomaEnMemoria> almacen = std::make_shared<AlmacenIdiomaEnMemoria>();
    cQVFecha fecha;
};

struct CasoFecha {
    const char* idioma;
    const char* texto;
    // Year * 10000 + month * 100 + day, so 29 February 2004 is 20040229. An empty text is not an
    // error and gives 0.
    std::int32_t numero;  // -1 when no date
};

// gtest finds this by its argument's type and uses it to print the case when a test fails.
void PrintTo(const CasoFecha& c, std::ostream* os) { *os << c.idioma << " \"" << c.texto << "\""; }

class TextoANumero : public Fechas, public ::testing::WithParamInterface<CasoFecha> {};

// The two functions must agree: EsFecha is true exactly when the number is not -1, so it also
// accepts the empty text.
TEST_P(TextoANumero, ValidaYConvierteEnElIdiomaActual) {
    const CasoFecha caso = GetParam();
    Idioma(caso.idioma);
    EXPECT_EQ(fecha.StringToLong(caso.texto), caso.numero) << caso.idioma << " " << caso.texto;
    EXPECT_EQ(fecha.EsFecha(caso.texto), caso.numero != -1) << caso.idioma << " " << caso.texto;
}

// The layout is read by position. In "0100202004" the parts 01, 02 and 2004 are in place, but the
// separators are digits, so it is refused. Read as "C", "2004/02/01" fails because its third
// character is a digit. 2000 is a leap year, while 1900 and 2100, divisible by 100 but not by 400,
// are not.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoANumero,
    ::testing::Values(
        CasoFecha{"C", "", 0}, CasoFecha{"E", "", 0},
        // leap years
        CasoFecha{"C", "29/02/2000", 20000229}, CasoFecha{"C", "29/02/2004", 20040229},
        CasoFecha{"C", "29/02/1900", -1}, CasoFecha{"C", "29/02/2003", -1},
        CasoFecha{"E", "2004/02/29", 20040229}, CasoFecha{"E", "2100/02/29", -1},
        // month lengths
        CasoFecha{"C", "30/04/2004", 20040430}, CasoFecha{"C", "31/04/2004", -1},
        CasoFecha{"C", "31/06/2004", -1}, CasoFecha{"C", "31/09/2004", -1}, CasoFecha{"C", "31/11/2004", -1},
        CasoFecha{"C", "31/12/2004", 20041231}, CasoFecha{"C", "31/01/2004", 20040131},
        // days and months out of range
        CasoFecha{"C", "00/02/2004", -1}, CasoFecha{"C", "01/00/2004", -1},
        CasoFecha{"C", "32/01/2004", -1}, CasoFecha{"C", "01/13/2004", -1},
        // three-digit years, also with a leading zero
        CasoFecha{"C", "01/02/999", -1}, CasoFecha{"C", "01/02/0999", -1}, CasoFecha{"E", "0999/02/01", -1},
        // any separator
        CasoFecha{"C", "01-02-2004", 20040201}, CasoFecha{"C", "01.02x2004", 20040201},
        CasoFecha{"E", "2004-02-01", 20040201},
        // the same text read by language
        CasoFecha{"E", "2004/02/01", 20040201}, CasoFecha{"C", "2004/02/01", -1},
        CasoFecha{"C", "01/02/2004", 20040201}, CasoFecha{"E", "01/02/2004", -1},
        // a code other than "C" reads the Basque layout
        CasoFecha{"X", "2004/02/01", 20040201},
        // exactly the pattern: nothing before, after or inside the parts
        CasoFecha{"C", "01/02/2005x", -1}, CasoFecha{"E", "2005/02/01x", -1},
        CasoFecha{"E", "2004/02/1", -1}, CasoFecha{"E", "2004/02/1x", -1}, CasoFecha{"E", "2004/02/ 5", -1},
        CasoFecha{"C", "01/02/2004 ", -1}, CasoFecha{"C", " 01/02/2004", -1}, CasoFecha{"C", "01/02/2004abc", -1},
        CasoFecha{"C", "01/02/2e03", -1}, CasoFecha{"C", "01/02/+200", -1}, CasoFecha{"E", "2004/02/1e", -1},
        CasoFecha{"E", "2004/02/", -1}, CasoFecha{"E", "2004/02/99999", -1}, CasoFecha{"C", "01/02/20040", -1},
        // a digit is no separator; other digits than ASCII's are no digits
        CasoFecha{"C", "0100202004", -1}, CasoFecha{"E", "2004002001", -1},
        CasoFecha{"C", "01/02/\u0662\u0660\u0660\u0664", -1},
        // parts that are no number, or missing
        CasoFecha{"C", "ab/02/2004", -1}, CasoFecha{"C", "1/2/2004", -1}, CasoFecha{"C", "01/02", -1},
        CasoFecha{"E", "2004", -1}, CasoFecha{"C", "hoy", -1}));

// The limit is inclusive: with 2003, the last day of 2002 fails and the first of 2003 passes.
TEST_F(Fechas, ElAnioMinimoRechazaLosAnterioresYAceptaElMismo) {
    Idioma("C");
    EXPECT_FALSE(fecha.EsFecha("31/12/2002", "", 2003));
    EXPECT_TRUE(fecha.EsFecha("01/01/2003", "", 2003));
    EXPECT_EQ(fecha.StringToLong("31/12/2002", 2003), -1);
    EXPECT_EQ(fecha.StringToLong("01/01/2003", 2003), 20030101);
}

// A language given in the call wins over the current one, here "E"; only an empty one falls back
// to it.
TEST_F(Fechas, EsFechaUsaElIdiomaDadoYElActualCuandoVaVacio) {
    Idioma("E");
    EXPECT_TRUE(fecha.EsFecha("29/02/2004", "C"));
    EXPECT_FALSE(fecha.EsFecha("29/02/2004", ""));
    EXPECT_TRUE(fecha.EsFecha("2004/02/29", ""));
    EXPECT_TRUE(fecha.EsFecha("2004/02/29", "X"));
}

struct CasoTexto {
    std::int32_t numero;
    const char* idioma;
    const char* texto;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.numero << " " << c.idioma; }

class NumeroATexto : public Fechas, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(NumeroATexto, EscribeEnElIdiomaDado) {
    const CasoTexto caso = GetParam();
    // The current language matters only for the case with an empty code, which must come out as
    // "29/02/2004".
    Idioma("C");
    EXPECT_EQ(fecha.LongToString(caso.numero, caso.idioma), QString::fromUtf8(caso.texto));
}

// Numbers that are no real date give an empty text and not an error: 20030229 falls in a common
// year, 20041301 has month 13, and 5 has neither year nor month.
INSTANTIATE_TEST_SUITE_P(Casos, NumeroATexto,
                         ::testing::Values(CasoTexto{20040229, "C", "29/02/2004"}, CasoTexto{20040229, "E", "2004/02/29"},
                                           CasoTexto{20040229, "", "29/02/2004"}, CasoTexto{20040229, "X", "2004/02/29"},
                                           CasoTexto{20030229, "C", ""}, CasoTexto{20030229, "E", ""},
                                           CasoTexto{0, "C", ""}, CasoTexto{-1, "E", ""}, CasoTexto{5, "C", ""},
                                           CasoTexto{20041301, "C", ""}));

// The empty text and 0 stand for each other, so a blank field survives the round trip.
TEST_F(Fechas, ElVacioVaYVuelve) {
    Idioma("E");
    EXPECT_EQ(fecha.fecVacia(), QString());
    EXPECT_EQ(fecha.StringToLong(fecha.fecVacia()), 0);
    EXPECT_EQ(fecha.LongToString(0), fecha.fecVacia());
}

TEST_F(Fechas, EscribirElIdiomaLoGuardaYFijaElDesplazamiento) {
    Idioma("E");
    EXPECT_EQ(almacen->guardado, "E");
    EXPECT_EQ(fecha.IDI(), "E");
    EXPECT_EQ(GeneralQV::IdiomaOffset, 1000);
    Idioma("C");
    EXPECT_EQ(GeneralQV::IdiomaOffset, 0);
    // Any other code: Spanish texts, Basque date layout.
    Idioma("e");
    // The two effects test different things: the offset needs exactly "E", while the date layout
    // only asks whether the code is "C". A lower-case "e" therefore mixes both languages.
    EXPECT_EQ(GeneralQV::IdiomaOffset, 0);
    EXPECT_EQ(fecha.LongToString(20040229), "2004/02/29");
}

TEST_F(Fechas, LeerIdiomaTomaElCodigoGuardadoYLoVuelveAGuardar) {
    // Placed straight in the store, without going through IDI, so that the language can only come
    // from the read that follows.
    almacen->guardado = "E";
    fecha.LeerIdioma();
    EXPECT_EQ(fecha.IDI(), "E");
    EXPECT_EQ(GeneralQV::IdiomaOffset, 1000);
    EXPECT_EQ(almacen->guardado, "E");
}

TEST_F(Fechas, UnFalloAlGuardarLlegaSinCambiosYNoCambiaElIdioma) {
    Idioma("C");
    // Set after the first change of language, which has to succeed for "C" to be the state that
    // must survive.
    almacen->fallar = true;
    try {
        Idioma("E");
        FAIL() << "no error";
    } catch (const Comun::ErrorEjecucion& e) {
        // Number and description arrive as the store threw them, with nothing added on the way.
        EXPECT_EQ(e.Number, 3044);
        EXPECT_EQ(e.Description, "cQVDatosGeneral.ModificarIdioma no se puede abrir la base");
    }
    // A failed save must leave both the code and the offset as they were, so the new language may
    // take effect only once it has been stored.
    EXPECT_EQ(fecha.IDI(), "C");
    EXPECT_EQ(GeneralQV::IdiomaOffset, 0);
}

// The ending does not follow the last digit alone: 1 and 21 take "ean", but 11 and 31 take "n".
// Numbers outside 1 to 31 give an empty text.
TEST(SufijoFecha, TerminacionVascaDelDia) {
    const cQVFecha fecha;
    const std::pair<std::int16_t, const char*> casos[] = {
        {1, "ean"}, {5, "ean"}, {10, "ean"}, {15, "ean"}, {21, "ean"}, {25, "ean"}, {30, "ean"},
        {11, "n"},  {31, "n"},  {2, "an"},   {12, "an"},  {29, "an"},  {0, ""},     {32, ""}, {-1, ""}};
    for (const auto& [dia, sufijo] : casos)
        EXPECT_EQ(fecha.SufijoFecha(dia), sufijo) << dia;
}

// An offset of 1000 picks the second text and 0 the first. Ending on 0 also leaves the global as
// other tests expect it.
TEST(IDI, EligeElTextoPorElDesplazamiento) {
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::IDI("Ayuda.chm", "Laguntza.chm"), "Laguntza.chm");
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(GeneralQV::IDI("Ayuda.chm", "Laguntza.chm"), "Ayuda.chm");
}

}  // namespace
