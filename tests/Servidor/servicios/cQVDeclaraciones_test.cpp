/*
 * Follows the detail record of a declaration through the service: stored from an array, trimmed,
 * read back, replaced and deleted. The second argument of the save decides between adding (true)
 * and updating (false), unlike a scheme that looks at the key. A detail row depends on a list row
 * with the same key, which the fixture supplies for 4 and 5 before each test. Records that cannot
 * be converted must fail with nothing written.
 */
#include <gtest/gtest.h>

#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVMaquinas_73K.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::ErrorDe;

namespace {

// A detail record as the program sends it, texts with blanks around them.
Variant Detalle(std::int32_t clave, const std::string& titular) {
    // Nineteen elements, 0 to 18. Element 3 is built as a 16-bit number so that the round trip can
    // check the type as well as the value.
    return Pruebas::Registro({Variant(clave), Variant(" R1 "), Variant("  MODELO X "), Variant(std::int16_t{2}),
                              Variant(" S-9"), Variant(20140105), Variant(" 12345678Z "), Variant(titular),
                              Variant(" CALLE MAYOR "), Variant(15), Variant(" BAR "), Variant(" ITZALBIDE "),
                              Variant(60016), Variant(" VALDORA "), Variant(360000), Variant(7200), Variant(90000),
                              Variant(1800), Variant(91800)});
}

class DetalleDeclaracion : public Pruebas::PruebaServicio<Comun::_cQVDeclaraciones> {
protected:
    // A detail row is written under a stored list row only: 4 and 5 are.
    DetalleDeclaracion() : PruebaServicio("Veldat.cQVDeclaraciones") {
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE) VALUES (4, 1), (5, 1);");
    }
};

}  // namespace

TEST_F(DetalleDeclaracion, IdaYVueltaRecortaTodoMenosElTitular) {
    // Before the first save, loading gives Null and the count is 0; neither is an error.
    EXPECT_TRUE(servicio->CargarDeclaracion(4).EsNull());
    EXPECT_EQ(servicio->NumeroDeclaraciones(4), 0);

    // A successful save returns 0 and not the key, so the caller must already know the key it
    // passed.
    EXPECT_EQ(servicio->GuardarDeclaracion(Detalle(4, "  ANE  "), true), 0);
    const Variant leido = servicio->CargarDeclaracion(4);
    // The record read has one element more than the one saved: element 19 is always present here
    // and Empty.
    ASSERT_EQ(leido.UBound(), 19);
    // Written out in full instead of derived from the input, so the exception is visible: the
    // holder in element 7 keeps both pairs of blanks while the other texts lose theirs.
    const Variant esperado = Pruebas::Registro(
        {Variant(4), Variant("R1"), Variant("MODELO X"), Variant(std::int16_t{2}), Variant("S-9"), Variant(20140105),
         Variant("12345678Z"), Variant("  ANE  "), Variant("CALLE MAYOR"), Variant(15), Variant("BAR"),
         Variant("ITZALBIDE"), Variant(60016), Variant("VALDORA"), Variant(360000), Variant(7200), Variant(90000),
         Variant(1800), Variant(91800), Variant()});
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(leido(i), esperado(i)) << i;
    EXPECT_TRUE(leido(19).EsEmpty());
    EXPECT_EQ(leido(3).Tipo(), Comun::TipoVariant::Integer);
    EXPECT_EQ(servicio->NumeroDeclaraciones(4), 1);

    // A blank holder name is stored as the empty text.
    servicio->GuardarDeclaracion(Detalle(5, "   "), true);
    // Blanks around a name are kept, but a name made only of blanks becomes the empty text.
    EXPECT_EQ(servicio->CargarDeclaracion(5)(7).CStr(), "");

    // The machine service loads the same record.
    auto maquinas = Comun::CrearObjeto<Comun::_cQVMaquinas_73K>("Veldat.cQVMaquinas_73K");
    EXPECT_EQ(maquinas->CargarDeclaracion(4), leido);
}

TEST_F(DetalleDeclaracion, ActualizarReescribeLasColumnasTrasLaClave) {
    servicio->GuardarDeclaracion(Detalle(4, "ANE"), true);
    // Two numbers change along with the holder, one near the start and one in the last element, so
    // an update that stopped early or shifted its columns would show.
    Variant cambiado = Detalle(4, "MIKEL");
    cambiado(3) = std::int16_t{5};
    cambiado(18) = 1;
    EXPECT_EQ(servicio->GuardarDeclaracion(cambiado, false), 0);
    const Variant leido = servicio->CargarDeclaracion(4);
    EXPECT_EQ(leido(3).CInt(), 5);
    EXPECT_EQ(leido(7).CStr(), "MIKEL");
    EXPECT_EQ(leido(18).CLng(), 1);
    EXPECT_EQ(leido(1).CStr(), "R1");

    // A key without detail row (another copy deleted the declaration) is
    // refused, and nothing changes.
    EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarDeclaracion(Detalle(8, "X"), false); }),
              Comun::Errores::RegistroEliminado);
    // Updating key 8 added no row: the one counted is still that of key 4.
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 1);
}

TEST_F(DetalleDeclaracion, UnaClaveTieneUnaFilaComoMucho) {
    servicio->GuardarDeclaracion(Detalle(4, "ANE"), true);
    // Adding a key twice is an error, not an overwrite. No particular number is demanded, and the
    // stored holder is still the first one.
    EXPECT_TRUE(ErrorDe([&] { servicio->GuardarDeclaracion(Detalle(4, "OTRO"), true); }));
    EXPECT_EQ(servicio->NumeroDeclaraciones(4), 1);
    EXPECT_EQ(servicio->CargarDeclaracion(4)(7).CStr(), "ANE");
}

TEST_F(DetalleDeclaracion, RegistroMaloFallaAntesDeEscribir) {
    // Stops at element 17, one short of the record.
    Variant corto = Variant::Arreglo(0, 17);
    for (int i = 0; i <= 17; ++i) corto(i) = Detalle(4, "ANE")(i);
    Variant conNulo = Detalle(4, "ANE");
    conNulo(10) = Variant::Null();
    Variant muchosPuestos = Detalle(4, "ANE");
    muchosPuestos(3) = 40000;
    Variant textoEnImporte = Detalle(4, "ANE");
    textoEnImporte(16) = "mucho";
    // One defect for each error number: a missing last element, a Null among the texts, 40000 in a
    // field limited to 32767, and a word where an amount belongs.
    const std::pair<Variant, int> casos[] = {{corto, 9}, {conNulo, 94}, {muchosPuestos, 6}, {textoEnImporte, 13}};
    for (const auto& [registro, numero] : casos) {
        auto error = ErrorDe([&] { servicio->GuardarDeclaracion(registro, true); });
        ASSERT_TRUE(error) << numero;
        EXPECT_EQ(error->Number, numero);
    }
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 0);
}

TEST_F(DetalleDeclaracion, BorrarElDetalleDejaLaFilaDeLista) {
    servicio->GuardarDeclaracion(Detalle(4, "ANE"), true);
    servicio->EliminarDeclaraciones(4);
    // Repeated on purpose: deleting a detail that no longer exists raises nothing.
    servicio->EliminarDeclaraciones(4);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 0);
    // Only the detail goes. The list row has to be deleted separately by whoever wants the whole
    // declaration gone.
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones WHERE T02_CSCI = 4"), 1);
}

TEST_F(DetalleDeclaracion, CuentaFallidaLlevaLasDosEtiquetas) {
    Sql("DROP TABLE T03_DECLARACIONES;");
    auto error = ErrorDe([&] { servicio->NumeroDeclaraciones(4); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Description.rfind("cQVDeclaraciones.NumeroDeclaraciones cQVT03.NumeroDeclaraciones ", 0), 0u)
        << error->Description;
}
