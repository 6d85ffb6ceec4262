/*
 * Calls two text helpers directly, with no fixture: one accepts or refuses a company type letter,
 * the other cuts a path after its last separator.
 */
#include "Cliente/declarantes/tipo_empresa.h"

#include <gtest/gtest.h>

#include "Cliente/shell/nucleo/directorio.h"

namespace {

TEST(TipoEmpresaCorrecto, MiraLaLetraTrasLaOSiLaHay) {
    for (const char* bueno : {"OB12345", "B12345", " c123", "ob12345", "C"}) EXPECT_TRUE(GeneralQV::TipoEmpresaCorrecto(bueno)) << bueno;
    // "O12345" fails because the 1 after the O is judged, and "O" because nothing follows it.
    for (const char* malo : {"O12345", "X12345", "", "O", "A1"}) EXPECT_FALSE(GeneralQV::TipoEmpresaCorrecto(malo)) << malo;
}

TEST(Directorio, DaLaCarpetaConSuSeparador) {
    EXPECT_EQ(GeneralQV::Directorio("/opt/tarvelo/Tablas/RIZIVIRI.mdb"), "/opt/tarvelo/Tablas/");
    EXPECT_EQ(GeneralQV::Directorio("/opt/tarvelo/"), "/opt/tarvelo/");
    EXPECT_EQ(GeneralQV::Directorio("RIZIVIRI.mdb"), "");
    EXPECT_EQ(GeneralQV::Directorio(""), "");
}

}  // namespace
