/*
 * Checks the calculation of amounts by number of places, in whole cents, and its overflow error.
 */
#include "Cliente/declaraciones/regla_puestos.h"

#include <gtest/gtest.h>

#include "tests/apoyo/errores.h"

namespace {

struct Caso {
    std::int16_t puestos;
    std::int32_t unPuesto;
    std::int32_t esperado;
};

class Importe : public ::testing::TestWithParam<Caso> {};

// Below two places the one-place amount applies, even for 0 or -3. From two on it is doubled, plus
// three tenths for each further place: four at 9150 give 18300 + 5490 = 23790. Halves go to the
// even number, so 11.5 becomes 12 and 34.5 becomes 34.
TEST_P(Importe, SigueLaReglaEnDobleYRedondeaAlPar) {
    EXPECT_EQ(ReglaPuestos::Importe(GetParam().puestos, GetParam().unPuesto), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Importe,
                         ::testing::Values(Caso{0, 9150, 9150}, Caso{1, 9150, 9150}, Caso{-3, 9150, 9150},
                                           Caso{2, 9150, 18300}, Caso{3, 9150, 21045}, Caso{4, 9150, 23790},
                                           Caso{3, 5, 12},      // 11.5
                                           Caso{3, 15, 34},     // 34.5
                                           Caso{3, 25, 58},     // 57.5 in this order
                                           Caso{11, 865, 4065}, // 4065.4999999999995
                                           Caso{3, 0, 0}));

// Error 6 is expected both from one amount, as in 2 × 1100000000, and from the sum in Total.
TEST(ReglaPuestos, FueraDe32BitsEsDesbordamiento) {
    EXPECT_EQ(Pruebas::NumeroDeError([] { ReglaPuestos::Importe(2, 1'100'000'000); }), 6);
    EXPECT_EQ(Pruebas::NumeroDeError([] { ReglaPuestos::Importe(32767, 1'000'000); }), 6);
    EXPECT_EQ(Pruebas::NumeroDeError([] { ReglaPuestos::Total(2'000'000'000, 2'000'000'000); }), 6);
    EXPECT_EQ(ReglaPuestos::Total(21045, 0), 21045);
}

}  // namespace
