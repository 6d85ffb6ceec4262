/*
 * Checks how the generation object settles on a default year and quarter and loads the
 * declarations of that period into vBufferDec. InicializarDatos fills EjerDec and PerDec;
 * CargarDecDesdeAntiguas then reads whatever those two hold, so a test may also set them by hand.
 */
#include "Cliente/declarantes/cQVGenDec.h"

#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

class ContextoDeclaracion : public Pruebas::PruebaDeclarantes {};

TEST_F(ContextoDeclaracion, ElUltimoPeriodoYSusDeclaraciones) {
    gDeclarante().CSDE = Declarante(Pruebas::NifConLetra(1), "UNO");
    Declaracion073(gDeclarante().CSDE, 2024, 3, "B00002");
    Declaracion073(gDeclarante().CSDE, 2024, 3, "B00001");
    Declaracion073(gDeclarante().CSDE, 2023, 4, "B00003");
    gGenDec().InicializarDatos();
    // Year outranks quarter: 2024/3 wins although 2023/4 has the higher quarter.
    EXPECT_EQ(gGenDec().EjerDec, 2024);
    EXPECT_EQ(gGenDec().PerDec, 3);
    gGenDec().CargarDecDesdeAntiguas();
    ASSERT_EQ(gGenDec().vBufferDec.UBound(2), 2);
    // Rows start at 1. B00001 was inserted second yet comes first, so insertion order does not
    // count.
    EXPECT_EQ(gGenDec().vBufferDec(1, 1).CStr(), "B00001");

    gGenDec().PerDec = 1;
    gGenDec().CargarDecDesdeAntiguas();
    // No match gives Null, not an empty array.
    EXPECT_TRUE(gGenDec().vBufferDec.EsNull());
}

TEST_F(ContextoDeclaracion, LasFuentesDeUnaGeneracionSonLasDeclaracionesConDetalle) {
    gDeclarante().CSDE = Declarante(Pruebas::NifConLetra(1), "UNO");
    Declaracion073(gDeclarante().CSDE, 2024, 3, "B00002");
    // Copies the keys present now, so it must run before B00001 is added.
    Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI) SELECT T02_CSCI FROM T02_RelacionDeclaraciones");
    // Left without its detail: listed for printing, no source of a generation.
    Declaracion073(gDeclarante().CSDE, 2024, 3, "B00001");
    gGenDec().EjerDec = 2024;
    gGenDec().PerDec = 3;
    gGenDec().CargarDecDesdeAntiguas(true);
    ASSERT_EQ(gGenDec().vBufferDec.UBound(2), 1);
    EXPECT_EQ(gGenDec().vBufferDec(1, 1).CStr(), "B00002");
    gGenDec().CargarDecDesdeAntiguas();
    EXPECT_EQ(gGenDec().vBufferDec.UBound(2), 2);
}

}  // namespace
