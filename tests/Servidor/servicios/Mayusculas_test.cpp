/*
 * Upper-casing works on UTF-8 letters, so ÿ gives Ÿ and ł gives Ł, while ß, ı, digits and symbols
 * stay as they are.
 */
#include <gtest/gtest.h>

#include "Servidor/servicios/Mayusculas.h"

TEST(Mayusculas, LetrasAcentuadasDeUtf8) {
    const std::pair<const char*, const char*> casos[] = {
        {"calle", "CALLE"},          {"árbol ñandú", "ÁRBOL ÑANDÚ"}, {"pingüino çà", "PINGÜINO ÇÀ"},
        {"ÿ łódź", "Ÿ ŁÓDŹ"},        {"€ 10 ½", "€ 10 ½"},           {"YA MAYÚSCULAS", "YA MAYÚSCULAS"},
        {"ß ı", "ß ı"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(Veldat::Mayusculas(texto), esperado) << texto;
}
