/*
 * Checks the character rules by themselves, with no box or Qt events. CaracterAceptable returns
 * the character to use, while Keypress_Naturales and Keypress_Permiso change the key they are
 * given in place; in all three, 0 means refused. The tables of cases below give an input and the
 * key expected after the rule, and Keypress_Permiso also takes the box's text and selection, as
 * its answer depends on the position.
 */
#include "Cliente/shell/formularios/filtros_teclado.h"

#include <gtest/gtest.h>

namespace {

using GeneralQV::EstadoCaja;
using GeneralQV::kRetroceso;

struct CasoCaracter {
    char32_t tecla;
    char32_t esperado;
};

// Printed as a hexadecimal code, since some of the keys, such as backspace, have no visible form.
void PrintTo(const CasoCaracter& c, std::ostream* os) { *os << "U+" << std::hex << unsigned(c.tecla); }

class CaracterAceptable : public ::testing::TestWithParam<CasoCaracter> {};

TEST_P(CaracterAceptable, DaLaMayusculaAceptadaRetrocesoOCero) {
    EXPECT_EQ(GeneralQV::CaracterAceptable(GetParam().tecla), GetParam().esperado);
}

// Being a letter is not enough: ñ and ç become capitals, but á is refused. Backspace comes back
// unchanged, or the user couldn't delete.
INSTANTIATE_TEST_SUITE_P(Casos, CaracterAceptable,
                         ::testing::Values(CasoCaracter{U'a', U'A'}, CasoCaracter{U'Z', U'Z'},
                                           CasoCaracter{U'ñ', U'Ñ'}, CasoCaracter{U'ç', U'Ç'},
                                           CasoCaracter{U'7', U'7'}, CasoCaracter{U' ', U' '},
                                           CasoCaracter{U'\\', U'\\'}, CasoCaracter{U'º', U'º'},
                                           CasoCaracter{U'¿', U'¿'}, CasoCaracter{U'á', 0},
                                           CasoCaracter{U'@', 0}, CasoCaracter{U'"', 0},
                                           CasoCaracter{U'\'', 0}, CasoCaracter{U'#', 0},
                                           CasoCaracter{U'[', 0}, CasoCaracter{U'{', 0},
                                           CasoCaracter{U'\r', 0}, CasoCaracter{U'€', 0},
                                           CasoCaracter{kRetroceso, kRetroceso}));

struct CasoNaturales {
    const char* tipEmp;
    // Letters pass only with 0; the cases with -1 and with 2 both refuse the S.
    std::int16_t bandera;
    char32_t tecla;
    bool aceptada;
};

void PrintTo(const CasoNaturales& c, std::ostream* os) {
    *os << c.tipEmp << " bandera " << c.bandera << " U+" << std::hex << unsigned(c.tecla);
}

class KeypressNaturales : public ::testing::TestWithParam<CasoNaturales> {};

TEST_P(KeypressNaturales, AdmiteCifrasYLasLetrasDelPermisoB) {
    char32_t tecla = GetParam().tecla;
    GeneralQV::Keypress_Naturales(tecla, GetParam().bandera, QString::fromLatin1(GetParam().tipEmp));
    // An accepted key must come out exactly as it went in: this rule makes no capitals, so a small
    // s is refused, not turned into S.
    EXPECT_EQ(tecla, GetParam().aceptada ? GetParam().tecla : 0);
}

// S, G and H pass only with "B" and flag 0. Digits pass with "C" or with the flag set too, and
// backspace is tried with the flag set.
INSTANTIATE_TEST_SUITE_P(
    Casos, KeypressNaturales,
    ::testing::Values(CasoNaturales{"B", 0, U'S', true}, CasoNaturales{"B", 0, U'G', true},
                      CasoNaturales{"B", 0, U'H', true}, CasoNaturales{"B", 0, U's', false},
                      CasoNaturales{"B", 0, U'A', false}, CasoNaturales{"B", 0, U'5', true},
                      CasoNaturales{"B", -1, U'S', false}, CasoNaturales{"B", -1, U'0', true},
                      CasoNaturales{"B", -1, kRetroceso, true}, CasoNaturales{"B", 2, U'S', false},
                      CasoNaturales{"C", 0, U'S', false}, CasoNaturales{"C", 0, U'9', true},
                      CasoNaturales{"C", 0, U'-', false}));

struct CasoPermiso {
    std::int16_t bandera;
    const char* texto;
    // Where the selection starts, or the caret when `longitud` is 0. The key is judged as the
    // character that would land here.
    int inicio;
    int longitud;
    char32_t tecla;
    // The key after the rule: a capital for an accepted letter, 0 if refused.
    char32_t esperado;
};

void PrintTo(const CasoPermiso& c, std::ostream* os) {
    *os << "bandera " << c.bandera << " \"" << c.texto << "\" en " << c.inicio << "+" << c.longitud << " U+"
        << std::hex << unsigned(c.tecla);
}

class KeypressPermiso : public ::testing::TestWithParam<CasoPermiso> {};

TEST_P(KeypressPermiso, SigueLasPosicionesDeLetraYCifras) {
    const CasoPermiso& c = GetParam();
    char32_t tecla = c.tecla;
    GeneralQV::Keypress_Permiso(tecla, EstadoCaja{QString::fromUtf8(c.texto), c.inicio, c.longitud}, c.bandera);
    EXPECT_EQ(tecla, c.esperado);
}

// The first place takes a letter, never a digit; the second takes S or G after a B, but no S after
// a C. With "C12345" wholly selected, b gives B and 7 is refused, because the key would replace
// everything and come first. In "BS1234" the selected S can give way to a G. "12345" takes no
// sixth digit, yet "C12345" takes a 6 at its end, so the limit depends on the letter in front.
// With flag -1, a B may be followed by a digit but not by an S.
INSTANTIATE_TEST_SUITE_P(
    Casos, KeypressPermiso,
    ::testing::Values(
        // permit numbers (flag False)
        CasoPermiso{0, "", 0, 0, U'5', 0}, CasoPermiso{0, "", 0, 0, U'b', U'B'},
        CasoPermiso{0, "", 0, 0, U'@', 0}, CasoPermiso{0, "B", 1, 0, U's', U'S'},
        CasoPermiso{0, "B", 1, 0, U'4', U'4'}, CasoPermiso{0, "C", 1, 0, U'S', 0},
        CasoPermiso{0, "C", 1, 0, U'4', U'4'}, CasoPermiso{0, "12345", 5, 0, U'6', 0},
        CasoPermiso{0, "C1234", 5, 0, U'5', U'5'}, CasoPermiso{0, "C12345", 6, 0, U'6', U'6'},
        CasoPermiso{0, "C12345", 6, 0, U'A', 0}, CasoPermiso{0, "C12345", 0, 6, U'b', U'B'},
        CasoPermiso{0, "C12345", 0, 6, U'7', 0}, CasoPermiso{0, "BS1234", 1, 1, U'g', U'G'},
        CasoPermiso{0, "C", 0, 0, kRetroceso, kRetroceso},
        // operator-company numbers (flag True)
        CasoPermiso{-1, "B", 1, 0, U'4', U'4'}, CasoPermiso{-1, "B", 1, 0, U'S', 0},
        CasoPermiso{-1, "", 0, 0, U'c', U'C'}, CasoPermiso{-1, "B12345", 6, 0, U'6', U'6'}));

}  // namespace
