/*
 * Small tables of cases drive ComprobarCuenta and ComprobarIban against one bank list built in
 * memory. The account check answers with a code that tells which fault it found, while the IBAN
 * check answers only true or false. Both take the list first and two flags last. The parameterised
 * tests set both flags, and the plain tests cover each flag alone, a bank the list lacks and a
 * list of the wrong kind.
 */
#include "Externos/koberdan/cuentas.h"

#include <gtest/gtest.h>

#include "Comun/error_ejecucion.h"

namespace {

using Comun::Variant;
namespace Codigo = Koberdan::CodigoCuenta;

// The bank list as the data server hands it: v(0 To 2, 0 To n), rows from 1.
Variant listaBancos() {
    // Column 0 holds the entity as text and column 1 its flag, 1 for a collaborating bank and 0
    // for one that is not. Row 0 and column 2 stay unfilled, so a lookup must start at row 1.
    Variant v = Variant::Arreglo(0, 2, 0, 3);
    v(0, 1) = "0049";
    v(1, 1) = std::int16_t{1};
    v(0, 2) = "1234";
    v(1, 2) = std::int16_t{0};
    v(0, 3) = "2100";
    v(1, 3) = std::int16_t{1};
    return v;
}

struct CasoCuenta {
    const char* entidad;
    const char* oficina;
    const char* dc;
    const char* numero;
    std::int16_t codigo;
};

void PrintTo(const CasoCuenta& c, std::ostream* os) {
    *os << '"' << c.entidad << "|" << c.oficina << "|" << c.dc << "|" << c.numero << '"';
}

class Cuenta : public ::testing::TestWithParam<CasoCuenta> {};

TEST_P(Cuenta, DaElCodigoDeSuFallo) {
    const CasoCuenta& c = GetParam();
    EXPECT_EQ(Koberdan::ComprobarCuenta(listaBancos(), c.entidad, c.oficina, c.dc, c.numero, true, true), c.codigo)
        << c.entidad << " " << c.oficina << " " << c.dc << " " << c.numero;
}

// For 2100 0418 the weights 4, 8, 5, 10, 9, 7, 3, 6 give 95, which leaves 7 modulo 11, and 11 - 7
// = 4 is the first digit. The number 0200051332 gives 105, which leaves 6, hence the 5. So 35
// breaks only the first digit and 44 only the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cuenta,
    ::testing::Values(CasoCuenta{"2100", "0418", "45", "0200051332", Codigo::Valida},
                      CasoCuenta{"0049", "1500", "01", "0512345678", Codigo::Valida},
                      CasoCuenta{" 2100", "0418 ", "45", "0200051332", Codigo::Valida},
                      CasoCuenta{"2100", "0418", "35", "0200051332", Codigo::PrimerDigitoErroneo},
                      CasoCuenta{"2100", "0418", "44", "0200051332", Codigo::SegundoDigitoErroneo},
                      CasoCuenta{"1234", "5678", "05", "0000000001", Codigo::EntidadNoColaboradora},
                      CasoCuenta{"0000", "0000", "00", "0000000000", Codigo::MalFormada},
                      CasoCuenta{"", "", "", "", Codigo::MalFormada},
                      CasoCuenta{"210", "0418", "45", "0200051332", Codigo::MalFormada},
                      CasoCuenta{"2100", "04 8", "45", "0200051332", Codigo::MalFormada},
                      CasoCuenta{"2100", "0418", "4", "0200051332", Codigo::MalFormada}));

TEST(Cuenta, UnaEntidadQueLaListaNoTieneNoColabora) {
    // Right check digits, entity 3035 not in the list.
    EXPECT_EQ(Koberdan::ComprobarCuenta(listaBancos(), "3035", "0001", "57", "0010000000", true, true),
              Codigo::EntidadDesconocida);
    // A Null list counts as a list without banks, not as an error of types.
    EXPECT_EQ(Koberdan::ComprobarCuenta(Variant::Null(), "2100", "0418", "45", "0200051332", true, true),
              Codigo::EntidadDesconocida);
}

// With the first flag off the wrong digits 35 pass, and with the second off so does bank 1234,
// which the list marks 0.
TEST(Cuenta, LasBanderasEligenLoQueSeComprueba) {
    EXPECT_EQ(Koberdan::ComprobarCuenta(listaBancos(), "2100", "0418", "35", "0200051332", false, true),
              Codigo::Valida);
    EXPECT_EQ(Koberdan::ComprobarCuenta(listaBancos(), "1234", "5678", "05", "0000000001", true, false),
              Codigo::Valida);
}

TEST(Cuenta, UnaListaQueNoEsTablaEsErrorDeTipos) {
    try {
        Koberdan::ComprobarCuenta(Variant("0049"), "2100", "0418", "45", "0200051332", true, true);
        // FAIL records the failure and returns without throwing, so the handler below cannot hide
        // it.
        FAIL();
    } catch (const Comun::ErrorEjecucion& e) {
        EXPECT_EQ(e.Number, Comun::Errores::TiposNoCoinciden);
    }
}

struct CasoIban {
    const char* iban;
    bool valido;
};

void PrintTo(const CasoIban& c, std::ostream* os) { *os << '"' << c.iban << '"'; }

class Iban : public ::testing::TestWithParam<CasoIban> {};

TEST_P(Iban, SeJuzgaPorModulo97YSuCuenta) {
    EXPECT_EQ(Koberdan::ComprobarIban(listaBancos(), GetParam().iban, true, true), GetParam().valido)
        << GetParam().iban;
}

// ES92 spoils only the IBAN's own digits. ES60 passes modulo 97 but carries bank 1234, so the
// account check still has to run.
INSTANTIATE_TEST_SUITE_P(Casos, Iban,
                         ::testing::Values(CasoIban{"ES9121000418450200051332", true},
                                           CasoIban{"es91 2100 0418 4502 0005 1332", true},
                                           CasoIban{"ES7000491500010512345678", true},
                                           CasoIban{"ES9221000418450200051332", false},
                                           CasoIban{"ES9121000418450200051333", false},
                                           // check digits right, entity not collaborating
                                           CasoIban{"ES6012345678050000000001", false},
                                           CasoIban{"FR9121000418450200051332", false},
                                           CasoIban{"ES91210004184502000513", false},
                                           CasoIban{"", false}));

}  // namespace
