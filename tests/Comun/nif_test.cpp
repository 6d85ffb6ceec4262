/*
 * Checks two sides of one rule: FormaNif turns the spellings of a NIF into a single form, and
 * ComienzosSinRelleno tells where the shorter spellings start inside that form. The second test
 * feeds those shorter texts back to FormaNif, so a change in the filling must reach both
 * functions.
 */
#include "Comun/nif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasoForma {
    const char* texto;
    const char* forma;
};

void PrintTo(const CasoForma& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class FormaNif : public ::testing::TestWithParam<CasoForma> {};

// "1 2345 6S" loses its blanks, leaving the seven characters "123456S", and gets two zeros.
// Characters are counted, not bytes: "1234567ñ" takes nine bytes but is eight characters long, so
// it still gets one zero.
TEST_P(FormaNif, SinBlancosEnMayusculasYConCerosHastaNueve) {
    EXPECT_EQ(Comun::FormaNif(GetParam().texto), GetParam().forma);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaNif,
    ::testing::Values(
        // one NIF, every spelling
        CasoForma{"00123456S", "00123456S"}, CasoForma{"123456S", "00123456S"}, CasoForma{" 123456S", "00123456S"},
        CasoForma{"0123456S", "00123456S"}, CasoForma{"123456s ", "00123456S"}, CasoForma{"1 2345 6S", "00123456S"},
        // only a NIF that starts with a digit is filled, a single digit too
        CasoForma{"b1234567 4", "B12345674"}, CasoForma{"x1234567l", "X1234567L"}, CasoForma{"1", "000000001"},
        CasoForma{" 4 ", "000000004"}, CasoForma{"x", "X"},
        CasoForma{"12", "000000012"}, CasoForma{"123456789Z", "123456789Z"}, CasoForma{"", ""},
        CasoForma{"   ", ""},
        // blanks only: a tab or a non-breaking space is part of the text
        CasoForma{"123456S\t", "0123456S\t"}, CasoForma{"\t123456S", "\t123456S"},
        CasoForma{"1234567\xC2\xA0S", "1234567\xC2\xA0S"}, CasoForma{"1234567\xC3\xB1", "01234567\xC3\xB1"}));

struct CasoComienzos {
    std::string forma;
    // Offsets into forma: in "00123456S", 1 gives "0123456S" and 2 gives "123456S".
    std::vector<std::size_t> comienzos;
};

// Cut to twenty characters because one case is a mebibyte of zeros.
void PrintTo(const CasoComienzos& c, std::ostream* os) { *os << '"' << c.forma.substr(0, 20) << '"'; }

class ComienzosSinRelleno : public ::testing::TestWithParam<CasoComienzos> {};

TEST_P(ComienzosSinRelleno, LosDeLosCerosQueRellenaron) {
    EXPECT_EQ(Comun::ComienzosSinRelleno(GetParam().forma), GetParam().comienzos);
    // Each is a spelling of the same form.
    for (const std::size_t j : GetParam().comienzos)
        EXPECT_EQ(Comun::FormaNif(GetParam().forma.substr(j)), GetParam().forma) << j;
}

// Forms longer than nine characters give no offsets, since filling stops at nine.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComienzosSinRelleno,
    ::testing::Values(CasoComienzos{"00123456S", {1, 2}}, CasoComienzos{"000000004", {1, 2, 3, 4, 5, 6, 7, 8}},
                      // "A" alone is not filled
                      CasoComienzos{"00000000A", {1, 2, 3, 4, 5, 6, 7}},
                      CasoComienzos{"01234567\xC3\x91", {1}}, CasoComienzos{"12345678Z", {}},
                      CasoComienzos{"0000000000", {}}, CasoComienzos{"0X1234567", {}}, CasoComienzos{"", {}},
                      CasoComienzos{std::string(std::size_t{1} << 20, '0'), {}}));

}  // namespace
