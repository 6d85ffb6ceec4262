/*
 * Checks that objects are created from a textual identifier, and which error an unknown one
 * raises.
 */
#include "Comun/fabrica.h"

#include <gtest/gtest.h>

#include "Comun/interfaces/_cQVGeneral.h"
#include "tests/apoyo/errores.h"

TEST(Fabrica, CreaPorProgIdDesdeLaCarpetaDelPrograma) {
    auto general = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
    EXPECT_NE(general, nullptr);
}

TEST(Fabrica, ProgIdDesconocidoEsError429) {
    // An unknown class, an unknown prefix before a known class, and no dot at all.
    for (const char* progId : {"Veldat.cQVNoExiste", "Otra.cQVGeneral", "sinpunto"}) {
        const auto error = Pruebas::ErrorDe([&] { Comun::CrearObjeto(progId); });
        ASSERT_TRUE(error) << progId;
        EXPECT_EQ(error->Number, 429) << progId;
        EXPECT_NE(error->Description.find(progId), std::string::npos);
    }
}
