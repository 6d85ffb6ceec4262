#include "Comun/fabrica.h"

#include <gtest/gtest.h>

#include "Comun/interfaces/_cQVGeneral.h"

TEST(Fabrica, CreaPorProgIdDesdeLaCarpetaDelPrograma) {
    auto general = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
    EXPECT_NE(general, nullptr);
}

TEST(Fabrica, ProgIdDesconocidoEsError429) {
    for (const char* progId : {"Veldat.cQVNoExiste", "Otra.cQVGeneral", "sinpunto"}) {
        try {
            Comun::CrearObjeto(progId);
            ADD_FAILURE() << progId;
        } catch (const Comun::ErrorEjecucion& e) {
            EXPECT_EQ(e.Number, 429) << progId;
            EXPECT_NE(e.Description.find(progId), std::string::npos);
        }
    }
}
