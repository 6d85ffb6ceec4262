/*
 * Checks how run-time errors keep number and source while a handler relabels them, and how a
 * standard exception becomes such an error.
 */
#include <gtest/gtest.h>

#include "Comun/error_ejecucion.h"
#include "tests/apoyo/errores.h"

TEST(ErrorEjecucion, RelanzarPoneLaEtiquetaDelante) {
    const auto error = Pruebas::ErrorDe([] {
        try {
            Comun::LanzarError(13, "No coinciden los tipos", "Veldat");
        } catch (...) {
            // Takes no error argument: it works on the exception being handled, so it belongs
            // inside a catch block.
            Comun::RelanzarConEtiqueta("cQVDeclarante.GuardarDeclarante ");
        }
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, 13);
    EXPECT_EQ(error->Source, "Veldat");
    EXPECT_EQ(error->Description, "cQVDeclarante.GuardarDeclarante No coinciden los tipos");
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
