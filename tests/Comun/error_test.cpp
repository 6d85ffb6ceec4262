#include <gtest/gtest.h>

#include "Comun/error_ejecucion.h"

TEST(ErrorEjecucion, RelanzarPoneLaEtiquetaDelante) {
    try {
        try {
            Comun::LanzarError(13, "No coinciden los tipos", "Veldat");
        } catch (...) {
            Comun::RelanzarConEtiqueta("cQVDeclarante.GuardarDeclarante ");
        }
        FAIL();
    } catch (const Comun::ErrorEjecucion& e) {
        EXPECT_EQ(e.Number, 13);
        EXPECT_EQ(e.Source, "Veldat");
        EXPECT_EQ(e.Description, "cQVDeclarante.GuardarDeclarante No coinciden los tipos");
    }
}

TEST(ErrorEjecucion, OtraExcepcionSeVuelveErrorDeEjecucion) {
    try {
        throw std::runtime_error("fallo");
    } catch (...) {
        auto e = Comun::ErrorActual();
        EXPECT_EQ(e.Number, Comun::Errores::ErrorInterno);
        EXPECT_EQ(e.Description, "fallo");
    }
}
