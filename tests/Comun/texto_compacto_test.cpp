#include "Comun/texto_compacto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using Comun::TextoCompacto;

namespace {

// Around the object's own room: empty, the longest that fits, the first that
// does not, a long one, and one with a NUL inside.
const std::string kTextos[] = {"", "A", std::string(14, 'b'), std::string(15, 'c'), std::string(16, 'd'),
                               "ÑANDÚ Y ZORRO DE LA ESTEPA, SOCIEDAD LIMITADA", std::string("A\0B", 3)};

void ComprobarIgual(const TextoCompacto& t, const std::string& esperado) {
    EXPECT_EQ(t.Vista(), esperado);
    EXPECT_EQ(t.size(), esperado.size());
    EXPECT_EQ(t.c_str()[t.size()], '\0');
}

}  // namespace

TEST(TextoCompacto, GuardaCadaTextoConSuFinYPasaDeUnoAOtro) {
    static_assert(sizeof(TextoCompacto) == 16);
    ComprobarIgual(TextoCompacto(), "");
    for (const std::string& a : kTextos) {
        TextoCompacto t(a);
        ComprobarIgual(t, a);
        TextoCompacto copia(t);
        ComprobarIgual(copia, a);
        TextoCompacto movido(std::move(copia));
        ComprobarIgual(movido, a);
        ComprobarIgual(copia, "");
        for (const std::string& b : kTextos) {
            TextoCompacto otro(a);
            otro.Asignar(b);
            ComprobarIgual(otro, b);
            TextoCompacto asignado(b);
            asignado = t;
            ComprobarIgual(asignado, a);
            asignado = TextoCompacto(b);
            ComprobarIgual(asignado, b);
        }
        t = std::as_const(t);
        ComprobarIgual(t, a);
        // Its own text, or a part of it, given back to it.
        t.Asignar(t.Vista().substr(t.size() / 2));
        ComprobarIgual(t, a.substr(a.size() / 2));
    }
}

TEST(TextoCompacto, UnTextoQueCabeEnSuBloqueLoConserva) {
    TextoCompacto t(kTextos[5]);
    const char* sitio = t.data();
    t.Asignar("CORTO");
    ComprobarIgual(t, "CORTO");
    EXPECT_EQ(t.data(), sitio);
    t.Asignar(kTextos[5]);
    EXPECT_EQ(t.data(), sitio);
    t.Asignar(kTextos[5] + "X");
    ComprobarIgual(t, kTextos[5] + "X");
}
