/*
 * Puts a lower-case type in the global declarant and checks that a permit's first letter matches
 * it whatever the case or leading blank.
 */
#include "Cliente/declarantes/tipo_permiso_declarante.h"

#include <gtest/gtest.h>

#include "Cliente/declarantes/cQVDeclarante.h"

namespace {

TEST(TipoPermisoDeclarante, ComparaLaPrimeraLetraConElTipoDelDeclarante) {
    gDeclarante().TipEmp = "b";
    EXPECT_TRUE(GeneralQV::TipoPermisoDeclarante(" BS1234"));
    EXPECT_TRUE(GeneralQV::TipoPermisoDeclarante("bs1234"));
    EXPECT_FALSE(GeneralQV::TipoPermisoDeclarante("C12345"));
    EXPECT_FALSE(GeneralQV::TipoPermisoDeclarante(""));
}

}  // namespace
