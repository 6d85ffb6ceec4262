/*
 * Checks the value type that holds empty, null, numbers, text or arrays: its equality, its
 * conversions, its array bounds and its storage of text. Failures are raised as numbered errors,
 * and NumeroDeError runs a piece of code and returns that number for comparison.
 */
#include "Comun/variant.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/apoyo/errores.h"

using Comun::TipoVariant;
using Comun::Variant;
using Pruebas::NumeroDeError;

TEST(Variant, EmptyYNullSonDistintos) {
    Variant vacio, nulo = Variant::Null();
    EXPECT_TRUE(vacio.EsEmpty());
    EXPECT_TRUE(nulo.EsNull());
    // Empty equals both "" and 0, and numbers of different types compare by value, but the text
    // "5" does not equal the number 5.
    EXPECT_FALSE(vacio == nulo);
    EXPECT_TRUE(vacio == Variant(""));
    EXPECT_TRUE(vacio == Variant(0));
    EXPECT_TRUE(Variant(std::int16_t{5}) == Variant(5.0));
    EXPECT_FALSE(Variant("5") == Variant(5));
    EXPECT_FALSE(nulo == Variant(""));
}

TEST(Variant, ConversionesANumero) {
    struct Caso {
        Variant valor;
        std::int32_t esperado;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. True converts to -1, not
    // 1.
    const Caso casos[] = {
        {Variant(), 0},          {Variant("00012"), 12},   {Variant(" 12 "), 12},
        {Variant("-7"), -7},     {Variant(true), -1},      {Variant(2.5), 2},
        {Variant(3.5), 4},       {Variant("2147483647"), 2147483647},
        {Variant(std::uint8_t{255}), 255},
    };
    for (const auto& c : casos) EXPECT_EQ(c.valor.CLng(), c.esperado) << c.valor.CStr();
}

TEST(Variant, ErroresDeConversion) {
    struct Caso {
        std::function<void()> conversion;
        int error;
    };
    // Error 13 means the value is not of a convertible kind, 94 that it is Null, and 6 that the
    // number does not fit: 2147483648 is one more than 32 signed bits hold.
    const Caso casos[] = {
        {[] { Variant("").CLng(); }, 13},
        {[] { Variant("12a").CLng(); }, 13},
        {[] { Variant("   ").CInt(); }, 13},
        {[] { Variant::Null().CLng(); }, 94},
        {[] { Variant::Null().CStr(); }, 94},
        {[] { Variant("2147483648").CLng(); }, 6},
        {[] { Variant(40000).CInt(); }, 6},
        {[] { Variant(256).CByte(); }, 6},
        {[] { Variant(-1).CByte(); }, 6},
        {[] { Variant::Arreglo(0, 1).CLng(); }, 13},
        {[] { Variant(1).UBound(); }, 13},
    };
    for (const auto& c : casos) EXPECT_EQ(NumeroDeError(c.conversion), c.error);
}

TEST(Variant, ConversionesATexto) {
    EXPECT_EQ(Variant().CStr(), "");
    EXPECT_EQ(Variant(42).CStr(), "42");
    EXPECT_EQ(Variant(std::int16_t{-3}).CStr(), "-3");
    EXPECT_EQ(Variant(1.5).CStr(), "1.5");
    EXPECT_EQ(Variant(true).CStr(), "True");
    EXPECT_EQ(Variant("abc").CStr(), "abc");
    EXPECT_TRUE(Variant("true").CBool());
    EXPECT_FALSE(Variant(0).CBool());
}

TEST(Variant, ArreglosConLimitesYCrecimiento) {
    // Bounds come in pairs, lower then upper: the first dimension runs from 0 to 2, the second
    // from 1 to 2.
    Variant v = Variant::Arreglo(0, 2, 1, 2);
    EXPECT_EQ(v.Dimensiones(), 2);
    EXPECT_EQ(v.LBound(2), 1);
    EXPECT_EQ(v.UBound(1), 2);
    v(2, 2) = Variant("fin");
    v(0, 1) = Variant(7);
    // Only the upper bound of the last dimension moves, here from 2 to 4. Existing elements keep
    // their indices and the new ones are Empty.
    v.RedimPreserve(4);
    EXPECT_EQ(v.UBound(2), 4);
    EXPECT_EQ(v(2, 2).CStr(), "fin");
    EXPECT_EQ(v(0, 1).CLng(), 7);
    EXPECT_TRUE(v(1, 4).EsEmpty());
    EXPECT_EQ(NumeroDeError([&] { v(3, 1); }), 9);
    EXPECT_EQ(NumeroDeError([&] { v(0, 0); }), 9);
    // Giving one index to an array of two dimensions is the same error 9 as an index out of
    // bounds.
    EXPECT_EQ(NumeroDeError([&] { v(0); }), 9);

    // A copy has its own elements, so writing to it leaves the source alone.
    Variant copia = v;
    copia(2, 2) = Variant("otro");
    EXPECT_EQ(v(2, 2).CStr(), "fin");
    EXPECT_FALSE(copia == v);

    Variant u = Variant::Arreglo(-1, 1);
    u(-1) = Variant(1);
    EXPECT_EQ(u.LBound(), -1);
    EXPECT_EQ(NumeroDeError([&] { u(2); }), 9);
}

TEST(Variant, ArregloHechoDeSusElementosFilaTrasFila) {
    // The first index runs fastest: 1 and "a" fill row 1, 2 and "b" fill row 2.
    Variant v = Variant::Arreglo(0, 1, 1, 3, {1, "a", 2, "b", 3, Variant::Null()});
    EXPECT_EQ(v.UBound(1), 1);
    EXPECT_EQ(v.LBound(2), 1);
    EXPECT_EQ(v.UBound(2), 3);
    EXPECT_EQ(v(0, 2).CLng(), 2);
    EXPECT_EQ(v(1, 1).CStr(), "a");
    EXPECT_TRUE(v(1, 3).EsNull());
    const std::span<const Variant> fila = v.Fila(2);
    ASSERT_EQ(fila.size(), 2u);
    EXPECT_EQ(fila[0].CLng(), 2);
    EXPECT_EQ(fila[1].CStr(), "b");
    EXPECT_EQ(NumeroDeError([&] { v.Fila(4); }), 9);
    EXPECT_EQ(NumeroDeError([&] { Variant::Arreglo(0, 1).Fila(0); }), 9);
    EXPECT_EQ(NumeroDeError([&] { Variant(1).Fila(0); }), 13);
    // An upper bound one below the lower makes a dimension with no elements, so an empty list is
    // the right length for it.
    EXPECT_TRUE(Variant::Arreglo(0, 1, 0, -1, {}) == Variant::Arreglo(0, 1, 0, -1));
    // Two by three needs exactly six elements; a shorter or longer list is refused.
    for (std::size_t largo : {5, 7, 0})
        EXPECT_EQ(NumeroDeError([&] { Variant::Arreglo(0, 1, 1, 3, std::vector<Variant>(largo)); }), 9) << largo;

    // A row written through its view.
    v.Fila(3)[1] = "c";
    EXPECT_EQ(v(1, 3).CStr(), "c");
}

TEST(Variant, PonerTextoGuardaElSitioDelTextoQueTenia) {
    Variant v("UN TEXTO LARGO QUE NO CABE EN EL PROPIO OBJETO");
    // The address is taken before the change: the shorter text must reuse the block already held.
    const char* sitio = v.SiTexto()->data();
    v.PonerTexto("CORTO");
    EXPECT_EQ(v, Variant("CORTO"));
    EXPECT_EQ(v.SiTexto()->data(), sitio);

    // Any other kind becomes the text.
    for (Variant otro : {Variant(), Variant::Null(), Variant(std::int32_t{7}), Variant(2.5), Variant::Arreglo(0, 1)}) {
        otro.PonerTexto("X");
        EXPECT_EQ(otro.Tipo(), Comun::TipoVariant::String);
        EXPECT_EQ(otro.CStr(), "X");
    }
}
