/*
 * Checks the account rules, the validation and the saving of a 73K declaration through the one
 * global object that gDeclaraciones_73K() returns. The account tests write the four parts and ask
 * ComprobarCuentaCorriente for its code, where 0 means accepted. The validation cases go one level
 * up: they add year, period and movement, derive CTADOM and compare the ordered faults with what
 * ValidarDatos returns and shows. The last tests save to the test database and read the row back
 * with SQL. As the object is shared, its fields have to be set or cleared before they are judged.
 */
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"

#include <gtest/gtest.h>

#include "tests/Cliente/domiciliacion/domiciliacion_prueba.h"

using Pruebas::Pares73K;

namespace {

// The four parts of a 20-digit account.
struct Cuenta20 {
    const char* entidad;
    const char* oficina;
    const char* control;
    const char* numero;
};

// Writes the parts as they come, without padding or trimming, so short, blank and empty parts
// reach the code under test. CTADOM is left alone: a test that needs it must set it afterwards.
void PonerCuenta(const Cuenta20& c) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.EntidadCC = QLatin1String(c.entidad);
    d.OficinaCC = QLatin1String(c.oficina);
    d.DigControlCC = QLatin1String(c.control);
    d.NumeroCC = QLatin1String(c.numero);
}

// An account and the code expected for it: 0 accepted, 27 for a wrong first check digit or an
// incomplete account, 26 for a wrong second digit or an account that the entity's own rules
// refuse, 28 for an entity that does not collaborate.
struct CasoCuentaLocal {
    Cuenta20 cuenta;
    int esperado;
};

class CuentaLocal : public ::testing::TestWithParam<CasoCuentaLocal> {};

TEST_P(CuentaLocal, DaElCodigoDeLaCuenta) {
    // These cases have no fixture to clear the global, so a fresh object replaces whatever an
    // earlier test left in it.
    gDeclaraciones_73K() = cQVDeclaraciones_73K{};
    PonerCuenta(GetParam().cuenta);
    EXPECT_EQ(gDeclaraciones_73K().ComprobarCuentaCorriente().CInt(), GetParam().esperado);
}

// The check digits are weighted sums modulo 11, with weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6. For
// 2100 0418, with 00 in front, the sum is 95, the remainder 7, and 11 - 7 gives the 4; for
// 0200051332 the sum is 105, the remainder 6, and 11 - 6 gives the 5. Accounts meant to fail on an
// entity's own rule need both digits right, or the digit check would answer first. The account of
// zeros is refused although its digits do agree.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuentaLocal,
    ::testing::Values(
        CasoCuentaLocal{{"2100", "0418", "45", "0200051332"}, 0},    // right, collaborating entity
        CasoCuentaLocal{{"2100", "0418", "55", "0200051332"}, 27},   // first digit wrong
        CasoCuentaLocal{{"2100", "0418", "56", "0200051332"}, 27},   // both wrong: the first decides
        CasoCuentaLocal{{"2100", "0418", "46", "0200051332"}, 26},   // second digit wrong
        CasoCuentaLocal{{"0061", "0001", "95", "0000000001"}, 28},   // not collaborating
        CasoCuentaLocal{{"3035", "0123", "26", "1230123456"}, 0},    // office digits, fourth "0"
        CasoCuentaLocal{{"3035", "0123", "23", "1234423456"}, 26},   // fourth "4", fifth "4"
        CasoCuentaLocal{{"3035", "0123", "24", "9990123456"}, 26},   // not the office's digits
        CasoCuentaLocal{{"0182", "1234", "81", "0310000000"}, 26},   // account kind 031
        CasoCuentaLocal{{"0182", "1234", "82", "0390000000"}, 0},    // account kind 039
        CasoCuentaLocal{{"2100", " 418", "45", "0200051332"}, 0},    // leading blank read as 0
        CasoCuentaLocal{{"210", "0418", "45", "0200051332"}, 27},    // short entity
        CasoCuentaLocal{{"", "0418", "45", "0200051332"}, 27},       // empty part
        CasoCuentaLocal{{"0000", "0000", "00", "0000000000"}, 27}));  // all zeros

// Every end of each range that the local rules of entities 3035 and 0182
// accept or refuse, with both check digits right. 0182: the account kinds 31
// to 38, 41, 42, 49, 50, 52 to 55, 57 to 60, 66 to 70, 73 to 80, 82, 83, 92,
// 94, 95, 97 and 98 are refused, read as a three-digit number.
INSTANTIATE_TEST_SUITE_P(
    ExtremosDeLasEntidades, CuentaLocal,
    ::testing::Values(
        CasoCuentaLocal{{"3035", "0123", "25", "1230000000"}, 0},  // fourth "0"
        CasoCuentaLocal{{"3035", "0123", "20", "1231999999"}, 0},  // fourth "1", the last accepted alone
        CasoCuentaLocal{{"3035", "0123", "20", "1232000000"}, 26},  // fourth "2"
        CasoCuentaLocal{{"3035", "0123", "26", "1233999999"}, 26},  // fourth "3"
        CasoCuentaLocal{{"3035", "0123", "26", "1234000000"}, 26},  // "4" then "0"
        CasoCuentaLocal{{"3035", "0123", "21", "1234100000"}, 0},  // "4" then "1"
        CasoCuentaLocal{{"3035", "0123", "26", "1234399999"}, 0},  // "4" then "3"
        CasoCuentaLocal{{"3035", "0123", "21", "1234499999"}, 26},  // "4" then "4"
        CasoCuentaLocal{{"3035", "0123", "29", "1235000000"}, 26},  // fourth "5"
        CasoCuentaLocal{{"3035", "0123", "21", "1239000000"}, 26},  // fourth "9"
        CasoCuentaLocal{{"3035", "9123", "95", "1230000000"}, 0},  // the office's first digit is not compared
        CasoCuentaLocal{{"3035", "0123", "26", "0230000000"}, 26},  // first of the office's three differs
        CasoCuentaLocal{{"3035", "0123", "21", "1240000000"}, 26},  // last of the office's three differs
        CasoCuentaLocal{{"0182", "1234", "80", "0000000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "85", "0300000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "81", "0310000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "86", "0380000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "82", "0390000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "83", "0400000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "81", "0410000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "86", "0420000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "82", "0430000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "84", "0480000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "80", "0490000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "81", "0500000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "88", "0510000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "84", "0520000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "83", "0550000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "81", "0560000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "86", "0570000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "81", "0600000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "86", "0610000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "81", "0650000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "88", "0660000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "88", "0700000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "84", "0710000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "80", "0720000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "87", "0730000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "86", "0800000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "82", "0810000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "89", "0820000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "85", "0830000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "81", "0840000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "80", "0910000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "87", "0920000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "83", "0930000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "81", "0940000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "86", "0950000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "82", "0960000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "89", "0970000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "85", "0980000000"}, 26},
        CasoCuentaLocal{{"0182", "1234", "81", "0990000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "80", "1310000000"}, 0},
        CasoCuentaLocal{{"0182", "1234", "83", "9990000000"}, 0}));

// A leading blank is read as 0 in the table above, but a blank between digits leaves a text that
// is no number, and the conversion raises an error instead of returning a code.
TEST(CuentaLocalErrores, UnBlancoInteriorEsUnErrorDeTipos) {
    gDeclaraciones_73K() = cQVDeclaraciones_73K{};
    PonerCuenta({"2100", "0 18", "45", "0200051332"});
    // A try block rather than EXPECT_THROW, because the error's number is checked too; FAIL covers
    // the call that returns normally.
    try {
        gDeclaraciones_73K().ComprobarCuentaCorriente();
        FAIL() << "sin error";
    } catch (const Comun::ErrorEjecucion& error) {
        EXPECT_EQ(error.Number, Comun::Errores::TiposNoCoinciden);
    }
}

// The fill character chooses the side as well as the filling: "0" goes on the left, as for
// numbers, while "*" and the blank go on the right.
TEST(RellenarCadena, RellenaSegunElCaracter) {
    EXPECT_EQ(cQVDeclaraciones_73K::RellenarCadena("12", 4, "0"), "0012");
    EXPECT_EQ(cQVDeclaraciones_73K::RellenarCadena("12", 4, "*"), "12**");
    // With a blank as filler a longer text is cut to the width; with "*" the same text raises an
    // error, as the end of this test shows.
    EXPECT_EQ(cQVDeclaraciones_73K::RellenarCadena("ABCDE", 3, " "), "ABC");
    EXPECT_EQ(cQVDeclaraciones_73K::RellenarCadena("12", 4, " "), "12  ");
    try {
        cQVDeclaraciones_73K::RellenarCadena("ABCDE", 3, "*");
        FAIL() << "sin error";
    } catch (const Comun::ErrorEjecucion& error) {
        EXPECT_EQ(error.Number, 5);
    }
}

// ValidarDatos through the library and the delivered bank list.
struct CasoValidacion {
    const char* nombre;
    int ejercicio;
    int periodo;
    int movimiento;
    const char* pais;  // IBAN country and check digits, for exercises from 2015
    Cuenta20 cuenta;
    Pares73K esperados;
};

// Joins the database environment with the case parameter, so a case runs with what that
// environment sets up.
class ValidacionDeclaracion73K : public Pruebas::EntornoDomiciliacion,
                                 public ::testing::WithParamInterface<CasoValidacion> {};

// Runs each case twice over the same data: first the list of faults itself, then ValidarDatos,
// which must agree with it.
TEST_P(ValidacionDeclaracion73K, AnotaLasFaltas) {
    const CasoValidacion& caso = GetParam();
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Ejercicio = static_cast<std::int16_t>(caso.ejercicio);
    d.Periodo = static_cast<std::int16_t>(caso.periodo);
    d.TipoMov = caso.movimiento;
    d.PaisDCCC = QLatin1String(caso.pais);
    PonerCuenta(caso.cuenta);
    // CTADOM is filled last, since CuentaSegunEjercicio works from the year and the parts written
    // above.
    d.CTADOM = d.CuentaSegunEjercicio();
    EXPECT_EQ(Pruebas::Pares(d.ErroresValidacion()), caso.esperados);

    // Prepared for the valid cases as well, where the count below then proves that no list was
    // opened.
    GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVListaErrores"), {});
    EXPECT_EQ(d.ValidarDatos(), caso.esperados.empty());
    // However many faults there are, they share one list: two pairs, as in SinEjercicioNiPeriodo,
    // still count 1.
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas(QStringLiteral("frmQVListaErrores")).size(),
              caso.esperados.empty() ? 0 : 1);
}

// In these pairs the first number follows the field: 0 the year, 1 the period, 2 the account. A
// wrong second check digit gives 27 here, though ComprobarCuentaCorriente alone answers 26 for the
// same account. A missing year gives {0, 11} and one out of range {0, 34}. An empty account is a
// fault for movement 0 but not for movement 1. The cases from 2015 on carry the IBAN prefix, the
// earlier ones leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacionDeclaracion73K,
    ::testing::Values(
        CasoValidacion{"Cuenta20Correcta", 2014, 3, 0, "", {"2100", "0418", "45", "0200051332"}, {}},
        CasoValidacion{"AltaSinCuenta", 2014, 3, 0, "", {"", "", "", ""}, {{2, 27}}},
        CasoValidacion{"EntidadNoColaboradora", 2014, 3, 0, "", {"0061", "0001", "95", "0000000001"}, {{2, 28}}},
        CasoValidacion{"DigitosErroneos", 2013, 1, 0, "", {"2100", "0418", "46", "0200051332"}, {{2, 27}}},
        CasoValidacion{"IbanCorrecto", 2015, 1, 0, "ES91", {"2100", "0418", "45", "0200051332"}, {}},
        // A wrong IBAN whose 20-digit part is right is refused all the same.
        CasoValidacion{"IbanErroneoConCuentaBuena", 2016, 2, 0, "ES00", {"2100", "0418", "45", "0200051332"},
                       {{2, 33}}},
        // A right IBAN at a listed bank that does not collaborate: the bank's error alone.
        CasoValidacion{"IbanDeEntidadNoColaboradora", 2015, 1, 2, "ES20", {"0061", "0001", "95", "0000000001"},
                       {{2, 28}}},
        CasoValidacion{"IbanErroneoDeEntidadNoColaboradora", 2015, 1, 2, "ES21", {"0061", "0001", "95", "0000000001"},
                       {{2, 33}, {2, 28}}},
        CasoValidacion{"BajaConCuentaEnBlanco", 2014, 2, 1, "", {"", "", "", ""}, {}},
        CasoValidacion{"SinEjercicioNiPeriodo", 0, 0, 0, "", {"2100", "0418", "45", "0200051332"}, {{0, 11}, {1, 12}}},
        CasoValidacion{"EjercicioDeTresCifras", 999, 1, 0, "", {"2100", "0418", "45", "0200051332"}, {{0, 34}}},
        // The accepted years run from 2010 to 2026, both included.
        CasoValidacion{"PrimerEjercicioAdmitido", 2010, 1, 0, "", {"2100", "0418", "45", "0200051332"}, {}},
        CasoValidacion{"EjercicioAnteriorAlMinimo", 2009, 4, 0, "", {"2100", "0418", "45", "0200051332"}, {{0, 34}}},
        CasoValidacion{"UltimoEjercicioAdmitido", 2026, 4, 0, "ES91", {"2100", "0418", "45", "0200051332"}, {}},
        CasoValidacion{"EjercicioPosteriorAlMaximo", 2027, 1, 0, "ES91", {"2100", "0418", "45", "0200051332"},
                       {{0, 34}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

class Declaracion73KGuardada : public Pruebas::EntornoDomiciliacion {};

// The year 2009 lies just under the accepted range, so it is a fault whenever the declaration is
// checked; what varies is whether ValidarParaConsultar checks it.
TEST_F(Declaracion73KGuardada, FueraDeLosEjerciciosAdmitidosSeConsultaPeroNoSeCambia) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Ejercicio = 2009;
    d.Periodo = 4;
    d.TipoMov = 1;
    // PrepararSiempre rather than Preparar, because the list opens several times in this test.
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("frmQVListaErrores"), {});
    EXPECT_FALSE(d.ValidarParaConsultar());  // a new one is checked whole
    // A key other than 0 marks the declaration as stored; together with Modificado still off, that
    // is enough to skip the check.
    d.CSCD = 7;
    EXPECT_TRUE(d.ValidarParaConsultar());  // stored and unchanged: shown and printed
    EXPECT_FALSE(d.ValidarDatos());          // but never stored again
    // Once changed, a stored declaration is checked like a new one.
    d.Modificado = true;
    EXPECT_FALSE(d.ValidarParaConsultar());
    // Of the four calls three fail and open the list; the accepted consultation opens none.
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas(QStringLiteral("frmQVListaErrores")).size(), 3);
}

// In a modification a blank account gives no fault, while the case AltaSinCuenta shows that
// movement 0 without one gives {2, 27}.
TEST_F(Declaracion73KGuardada, UnaModificacionConCuentaDeBlancosNoSePrueba) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Ejercicio = 2014;
    d.Periodo = 1;
    d.TipoMov = 2;
    d.CTADOM = QStringLiteral(" ");
    EXPECT_TRUE(Pruebas::Pares(d.ErroresValidacion()).empty());
}

TEST_F(Declaracion73KGuardada, InsertaYActualizaSinTocarElTotal) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Ejercicio = 2015;
    d.Periodo = 2;
    d.TipoMov = 2;
    // The 24 characters are cut as 4, 4, 4, 2 and 10: ES91, 2100, 0418, 45 and 0200051332.
    d.RepartirCuenta(QStringLiteral("ES9121000418450200051332"));
    EXPECT_EQ(d.PaisDCCC, "ES91");
    EXPECT_EQ(d.DigControlCC, "45");
    EXPECT_EQ(d.NumeroCC, "0200051332");
    // No key has been set in this test, so the call inserts a row and returns its new key.
    const int clave = d.GuardarDeclaracion_73K();
    EXPECT_GT(clave, 0);
    // Movement and account are read as one text: M, for movement 2, followed by the whole IBAN.
    EXPECT_EQ(Texto("SELECT T05_TIPOMOV || T05_CTADOM FROM T05_DECLARACIONES_73K"), "MES9121000418450200051332");
    Maquina73K(clave, "BS0001");
    // With the key in CSCD the next save updates that row and returns the same key instead of
    // inserting another.
    d.CSCD = clave;
    d.TipoMov = 1;
    EXPECT_EQ(d.GuardarDeclaracion_73K(), clave);
    EXPECT_EQ(Texto("SELECT T05_TIPOMOV FROM T05_DECLARACIONES_73K"), "B");
    // The machine added between the two saves is still counted: this save writes the declaration's
    // own data and leaves the total as it was.
    EXPECT_EQ(Entero("SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K"), 1);
}

TEST_F(Declaracion73KGuardada, UnFalloDelServidorLlevaSuEtiqueta) {
    // A path to a database that does not exist makes the save fail, whatever the declaration
    // holds.
    GeneralQV::RutaMdbMod = QString::fromStdString(bases.CarpetaConSeparador() + "no_existe.mdb");
    try {
        gDeclaraciones_73K().GuardarDeclaracion_73K();
        FAIL() << "sin error";
    } catch (const Comun::ErrorEjecucion& error) {
        // rfind with position 0 looks at the start alone, so the label and its line break must
        // come before the error's own text.
        EXPECT_EQ(error.Description.rfind("cDeclaraciones.GuardarDeclaracion_73K\n", 0), 0u) << error.Description;
    }
}

}  // namespace
