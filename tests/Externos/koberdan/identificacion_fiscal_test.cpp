#include "Externos/koberdan/identificacion_fiscal.h"

#include <gtest/gtest.h>

namespace {

struct CasoNif {
    const char* texto;
    bool valido;
};

void PrintTo(const CasoNif& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class NifCif : public ::testing::TestWithParam<CasoNif> {};

TEST_P(NifCif, SeJuzgaPorSuCaracterDeControl) {
    EXPECT_EQ(Koberdan::NifCifValido(GetParam().texto), GetParam().valido) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NifCif,
    ::testing::Values(
        // NIF of eight digits and its letter
        CasoNif{"12345678Z", true}, CasoNif{"12345678z", true}, CasoNif{" 12345678Z ", true},
        CasoNif{"12345678A", false}, CasoNif{"00000001R", true}, CasoNif{"1R", true},
        CasoNif{"12345678", false}, CasoNif{"123456789", false},
        // NIE and the NIF of K, L, M
        CasoNif{"X1234567L", true}, CasoNif{"Y1234567X", true}, CasoNif{"Z7654321H", true},
        CasoNif{"X1234567A", false}, CasoNif{"K1234567L", true}, CasoNif{"M7654321J", true},
        CasoNif{"M7654321A", false},
        // CIF: a digit for A, B, E, H; a letter for N, P, Q, R, S, W; either for the rest
        CasoNif{"B12345674", true}, CasoNif{"B1234567D", false}, CasoNif{"A58818501", true},
        CasoNif{"A58818502", false}, CasoNif{"P2000000F", true}, CasoNif{"P20000006", false},
        CasoNif{"Q2826000H", true}, CasoNif{"N0000001H", true}, CasoNif{"G76543214", true},
        CasoNif{"G7654321D", true}, CasoNif{"G7654321E", false},
        // neither
        CasoNif{"", false}, CasoNif{"I1234567A", false}, CasoNif{"B12A45674", false},
        CasoNif{"12345678ZZ", false}, CasoNif{"ÑÑÑÑ", false},
        // blanks go; any other space is a character of the number
        CasoNif{"1234 5678 z", true}, CasoNif{"123456S", true}, CasoNif{"12345678Z\t", false},
        CasoNif{"\t12345678Z", false}));

}  // namespace
