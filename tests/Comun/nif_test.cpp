#include "Comun/nif.h"

#include <gtest/gtest.h>

namespace {

struct CasoForma {
    const char* texto;
    const char* forma;
};

void PrintTo(const CasoForma& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class FormaNif : public ::testing::TestWithParam<CasoForma> {};

TEST_P(FormaNif, SinBlancosEnMayusculasYConCerosHastaNueve) {
    EXPECT_EQ(Comun::FormaNif(GetParam().texto), GetParam().forma);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaNif,
    ::testing::Values(
        // one NIF, every spelling
        CasoForma{"00123456S", "00123456S"}, CasoForma{"123456S", "00123456S"}, CasoForma{" 123456S", "00123456S"},
        CasoForma{"0123456S", "00123456S"}, CasoForma{"123456s ", "00123456S"}, CasoForma{"1 2345 6S", "00123456S"},
        // only a NIF that starts with a digit is filled; one character is not
        CasoForma{"b1234567 4", "B12345674"}, CasoForma{"x1234567l", "X1234567L"}, CasoForma{"1", "1"},
        CasoForma{"12", "000000012"}, CasoForma{"123456789Z", "123456789Z"}, CasoForma{"", ""},
        CasoForma{"   ", ""},
        // blanks only: a tab or a non-breaking space is part of the text
        CasoForma{"123456S\t", "0123456S\t"}, CasoForma{"\t123456S", "\t123456S"},
        CasoForma{"1234567\xC2\xA0S", "1234567\xC2\xA0S"}, CasoForma{"1234567\xC3\xB1", "01234567\xC3\xB1"}));

}  // namespace
