/*
 * Checks how the current declarant is loaded, reset, saved and deleted. CSDE names the row and
 * Modo decides what InicializaDatos does with it: load that declarant, or put initial values when
 * it is 2. Each InicializaDatos also refreshes the buffer of gListaDeclaraciones, which the tests
 * read to see that both objects stay in step.
 */
#include "Cliente/declarantes/cQVDeclarante.h"

#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

using Pruebas::NifConLetra;

class DeclaranteActual : public Pruebas::PruebaDeclarantes {};

// Loading drops the first character of the stored number, so OC00012 becomes C00012, and the type
// is the letter that is then in front. Saving with the O in place must store it once, not doubled.
TEST_F(DeclaranteActual, CargaQuitaLaOYGuardaConElla) {
    const std::int32_t clave = Declarante(NifConLetra(1), "uno", "OC00012");
    gDeclarante().CSDE = clave;
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    EXPECT_EQ(gDeclarante().EmpOpe, "C00012");
    EXPECT_EQ(gDeclarante().TipEmp, "C");
    EXPECT_EQ(gDeclarante().Nombre, "UNO");
    EXPECT_EQ(gDeclarante().Provin, kProvinciaPropia);

    gDeclarante().EmpOpe = "OC00013";
    gDeclarante().Modificado = true;
    EXPECT_EQ(gDeclarante().GuardarDeclarante(), clave);
    EXPECT_FALSE(gDeclarante().Modificado);
    EXPECT_EQ(Consulta("SELECT T01_EMPOPE FROM T01_DECLARANTES")[0].CStr(), "OC00013");
}

// The first character goes whatever it is, so C00012 loses its C and not an O.
TEST_F(DeclaranteActual, UnNumeroGuardadoSinOPierdeSuPrimerCaracter) {
    gDeclarante().CSDE = Declarante(NifConLetra(1), "UNO", "C00012");
    gDeclarante().InicializaDatos();
    EXPECT_EQ(gDeclarante().EmpOpe, "00012");
}

TEST_F(DeclaranteActual, ModoNuevoPoneLosValoresInicialesYGuardarDaLaClaveNueva) {
    gDeclarante().CSDE = Declarante(NifConLetra(1), "UNO");
    // Loads an existing declarant first, so that the reset has values to clear.
    gDeclarante().InicializaDatos();
    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    EXPECT_EQ(gDeclarante().CSDE, 0);
    EXPECT_TRUE(gDeclarante().NIF.isEmpty());
    EXPECT_EQ(gDeclarante().Siglas, "CL");
    EXPECT_EQ(gDeclarante().Provin, kProvinciaPropia);
    EXPECT_TRUE(gListaDeclaraciones().BufferDeclaraciones.EsNull());

    gDeclarante().NIF = NifConLetra(2);
    const std::int32_t nueva = gDeclarante().GuardarDeclarante();
    EXPECT_GT(nueva, 1);
    // Saving does not turn the object into the new declarant: the key comes only as the return
    // value, and the caller has to keep it.
    EXPECT_EQ(gDeclarante().CSDE, 0);
    EXPECT_EQ(gDeclarante().Modo, 2);
    EXPECT_EQ(Filas("T01_DECLARANTES"), 2);
}

// The list of the declarant's declarations hears that the declarant changed.
TEST_F(DeclaranteActual, AbrirloTraeSusDeclaracionesYUnoNuevoNinguna) {
    const std::int32_t clave = Declarante(NifConLetra(1), "UNO");
    Declaracion073(clave, 2024, 1, "B00001");
    gDeclarante().CSDE = clave;
    gDeclarante().InicializaDatos();
    EXPECT_EQ(gListaDeclaraciones().NumDecla, 1);
    // This buffer counts declarations from 1, so its upper bound equals their number.
    EXPECT_EQ(gListaDeclaraciones().BufferDeclaraciones.UBound(2), 1);

    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    EXPECT_TRUE(gListaDeclaraciones().BufferDeclaraciones.EsNull());
}

TEST_F(DeclaranteActual, SinDeclaranteAbiertoTodoQuedaVacio) {
    gDeclarante().InicializaDatos();
    EXPECT_TRUE(gDeclarante().NIF.isEmpty());
    // Without an open declarant the province is 0, whereas mode 2 proposes kProvinciaPropia.
    EXPECT_EQ(gDeclarante().Provin, 0);
    EXPECT_TRUE(gListaDeclaraciones().BufferDeclaraciones.EsNull());
}

TEST_F(DeclaranteActual, BorrarQuitaTodoLoSuyoYCuentaConTreintaYDosBits) {
    const std::int32_t clave = Declarante(NifConLetra(1), "UNO");
    Declarante(NifConLetra(2), "DOS", "OB00002");
    Declaracion073(clave, 2024, 1, "B00001");
    Declaracion73K(clave, 2024, 1);
    Censo(clave, "B00001");
    gDeclarante().CSDE = clave;
    EXPECT_TRUE(gDeclarante().TieneDeclaraciones());
    gDeclarante().EliminarDeclarante(false);
    EXPECT_EQ(gDeclarante().NumDeclarante(), 1);
    // The counts cannot be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones") + Filas("T05_DECLARACIONES_73K") + Filas("T04_CENSO"), 0);

    // More declarants than a 16-bit count holds.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
        "INSERT INTO T01_DECLARANTES (T01_NIF) SELECT 'X' || i FROM n");
    // The declarant left from before plus 33000 more, above the 16-bit limit of 32767.
    EXPECT_EQ(gDeclarante().NumDeclarante(), 33001);
}

}  // namespace
