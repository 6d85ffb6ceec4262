/*
 * Checks the lists of 073 and 73K declarations of the declarant set in SetUp: filling, counting
 * and deleting. Filling leaves rows in a buffer, whose column 0 supplies the key that the delete
 * methods take. The 073 fill also touches the shared open declaration, and the two kinds differ in
 * when their counter is updated.
 */
#include "Cliente/declarantes/cQVListaDeclaraciones.h"

#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

using Pruebas::NifConLetra;

class ListaDeclaraciones : public Pruebas::PruebaDeclarantes {
protected:
    void SetUp() override {
        PruebaDeclarantes::SetUp();
        gDeclarante().CSDE = Declarante(NifConLetra(1), "UNO");
    }
};

TEST_F(ListaDeclaraciones, SinDeclaracionesLaListaEsNullYLaDeclaracionAbiertaSigue) {
    gDeclaraciones().NOMMOD = "ABIERTA";
    gListaDeclaraciones().RellenarDeclaraciones(0, 0);
    EXPECT_EQ(gListaDeclaraciones().NumDecla, 0);
    EXPECT_TRUE(gListaDeclaraciones().BufferDeclaraciones.EsNull());
    // An empty result must not discard the open declaration.
    EXPECT_EQ(gDeclaraciones().NOMMOD, "ABIERTA");
}

TEST_F(ListaDeclaraciones, ConDeclaracionesLasCargaTodasYSueltaLaAbierta) {
    Declaracion073(gDeclarante().CSDE, 2024, 2, "B00002");
    Declaracion073(gDeclarante().CSDE, 2023, 4, "B00001");
    gDeclaraciones().NOMMOD = "ABIERTA";
    gListaDeclaraciones().RellenarDeclaraciones(2024, 2);
    // The year and quarter narrow the count, not the buffer: 1 counted for 2024/2, 2 rows loaded.
    EXPECT_EQ(gListaDeclaraciones().NumDecla, 1);
    const Comun::Variant& lista = gListaDeclaraciones().BufferDeclaraciones;
    ASSERT_EQ(lista.UBound(2), 2);
    EXPECT_EQ(lista(1, 1).CLng(), 2023);
    EXPECT_EQ(lista(1, 2).CLng(), 2024);
    EXPECT_TRUE(gDeclaraciones().NOMMOD.isEmpty());
}

TEST_F(ListaDeclaraciones, BorrarNoRellenaYLos73KSeCuentanAparte) {
    Declaracion073(gDeclarante().CSDE, 2024, 1, "B00001");
    Declaracion73K(gDeclarante().CSDE, 2024, 1);
    gListaDeclaraciones().RellenarDeclaraciones(0, 0);
    const std::int32_t clave = gListaDeclaraciones().BufferDeclaraciones(0, 1).CLng();
    gListaDeclaraciones().EliminarDeclaracion(clave);
    EXPECT_EQ(gDeclaraciones().CSCI, clave);
    // Still the count from before the delete: the caller has to fill again to refresh it.
    EXPECT_EQ(gListaDeclaraciones().NumDecla, 1);
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 0);

    gListaDeclaraciones().RellenarDeclaraciones_73K(0, 0);
    EXPECT_EQ(gListaDeclaraciones().NumDecla_73K, 0);
    ASSERT_EQ(gListaDeclaraciones().BufferDeclaraciones_73K.UBound(2), 1);
    // With 0, 0 the 2024/1 row is counted, so zeros do not restrict the period.
    gListaDeclaraciones().NumeroDeDeclaraciones_73K(0, 0);
    EXPECT_EQ(gListaDeclaraciones().NumDecla_73K, 1);
    gListaDeclaraciones().EliminarDeclaracion_73K(gListaDeclaraciones().BufferDeclaraciones_73K(0, 1).CLng());
    EXPECT_EQ(Filas("T05_DECLARACIONES_73K"), 0);
}

}  // namespace
