#include <gtest/gtest.h>

#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::ErrorDe;

namespace {

Variant Declaracion(std::int32_t clave, std::int32_t declarante, std::int32_t ejercicio, int trimestre,
                    const std::string& cuenta = "", int maquinas = 0) {
    return Pruebas::Registro({Variant(clave), Variant(declarante), Variant(ejercicio), Variant(trimestre), Variant("A"),
                              Variant(cuenta), Variant(maquinas)});
}

class Declaraciones73K : public Pruebas::PruebaServicio<Comun::_cQVDeclaraciones> {
protected:
    Declaraciones73K() : PruebaServicio("Veldat.cQVDeclaraciones") {}
    // Declarant 1 has declarations 10 (three machines) and 11 (one machine);
    // declarant 2 has declaration 20 (one machine).
    void TresDeclaraciones() {
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TOTMAQ) "
            "VALUES (10, 1, 2015, 1, 3), (11, 1, 2015, 2, 1), (20, 2, 2015, 1, 1);"
            "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER) "
            "VALUES (10, 'B1'), (10, 'B2'), (10, 'B3'), (11, 'B4'), (20, 'C1');");
    }
};

}  // namespace

TEST_F(Declaraciones73K, CuentaPorDeclaranteYPorEjercicioYTrimestre) {
    TresDeclaraciones();
    struct Caso {
        std::int32_t declarante, ejercicio;
        std::int16_t trimestre;
        std::int32_t cuenta;
    };
    const Caso casos[] = {{1, 0, 0, 2}, {1, 0, 4, 2}, {1, 2015, 2, 1}, {1, 2015, 0, 0}, {3, 0, 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(servicio->NumeroDeDeclaraciones_73K(c.declarante, c.ejercicio, c.trimestre), c.cuenta)
            << c.declarante << " " << c.ejercicio << " " << c.trimestre;
    EXPECT_EQ(servicio->NumeroDeDeclaraciones_73K(1), 2);
}

TEST_F(Declaraciones73K, GuardarNuevasYListarEnOrden) {
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K(1).EsNull());
    const std::int32_t primera = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2016, 2, "", 5));
    const std::int32_t segunda = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2015, 3, "   "));
    const std::int32_t tercera = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2016, 2, "ES7621000418401234567891"));
    EXPECT_GT(segunda, primera);
    EXPECT_GT(tercera, segunda);

    const Variant lista = servicio->ObtenerDeclaraciones_73K(1);
    ASSERT_EQ(lista.UBound(1), 6);
    ASSERT_EQ(lista.UBound(2), 3);
    EXPECT_EQ(lista(0, 1).CLng(), segunda);
    EXPECT_EQ(lista(0, 2).CLng(), primera);
    EXPECT_EQ(lista(0, 3).CLng(), tercera);
    // Empty account as one blank, blanks as received, an IBAN whole.
    EXPECT_EQ(lista(4, 2).CStr(), " ");
    EXPECT_EQ(lista(4, 1).CStr(), "   ");
    EXPECT_EQ(lista(4, 3).CStr(), "ES7621000418401234567891");
    EXPECT_EQ(lista(5, 2).CInt(), 5);
    EXPECT_EQ(lista(3, 2).CStr(), "A");
    EXPECT_TRUE(lista(6, 1).EsEmpty());
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K().EsNull());
}

TEST_F(Declaraciones73K, ActualizarCambiaSoloSusColumnas) {
    const std::int32_t clave = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2015, 1, "", 2));
    Variant cambio = Pruebas::Registro({Variant(clave), Variant(9), Variant(2016), Variant(4), Variant("M"),
                                        Variant("12345678901234567890"), Variant(30)});
    EXPECT_EQ(servicio->GuardarDeclaracion_73K(cambio), clave);
    const Variant lista = servicio->ObtenerDeclaraciones_73K(1);
    ASSERT_FALSE(lista.EsNull());
    EXPECT_EQ(lista(1, 1).CLng(), 2016);
    EXPECT_EQ(lista(2, 1).CLng(), 4);
    EXPECT_EQ(lista(3, 1).CStr(), "M");
    EXPECT_EQ(lista(4, 1).CStr(), "12345678901234567890");
    EXPECT_EQ(lista(5, 1).CInt(), 2);  // the machine total is not written
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K(9).EsNull());

    // A key that no row has: its own key back, nothing changed.
    cambio(0) = 777;
    EXPECT_EQ(servicio->GuardarDeclaracion_73K(cambio), 777);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 1);
}

TEST_F(Declaraciones73K, RegistroMaloFallaAntesDeEscribir) {
    Variant corto = Variant::Arreglo(0, 5);
    for (int i = 0; i <= 5; ++i) corto(i) = Declaracion(0, 1, 2015, 1)(i);
    const std::pair<Variant, int> casos[] = {
        {corto, 9},
        {Declaracion(0, 1, 2015, 256), 6},
        {Declaracion(0, 1, 2015, 1, "", 40000), 6},
        {Pruebas::Registro({Variant(0), Variant("uno"), Variant(2015), Variant(1), Variant("A"), Variant(""),
                            Variant(0)}),
         13},
    };
    for (const auto& [registro, numero] : casos) {
        auto error = ErrorDe([&] { servicio->GuardarDeclaracion_73K(registro); });
        ASSERT_TRUE(error) << numero;
        EXPECT_EQ(error->Number, numero);
    }
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 0);
}

TEST_F(Declaraciones73K, BorrarUnaQuitaSusMaquinas) {
    TresDeclaraciones();
    servicio->EliminarDeclaraciones_73K(10);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_CSCD = 10"), 0);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = 10"), 0);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 2);
    servicio->EliminarDeclaraciones_73K(10);
}

TEST_F(Declaraciones73K, BorrarLasDeUnDeclaranteQuitaTodasSusMaquinas) {
    TresDeclaraciones();
    servicio->BorrarDeclaraciones_73K(1);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 1);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 1);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = 20"), 1);
    servicio->BorrarDeclaraciones_73K(1);
}

TEST_F(Declaraciones73K, FalloAlBorrarLaDeclaracionDejaSusMaquinas) {
    TresDeclaraciones();
    Sql("CREATE TRIGGER fallo BEFORE DELETE ON T05_DECLARACIONES_73K BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
    auto una = ErrorDe([&] { servicio->EliminarDeclaraciones_73K(10); });
    ASSERT_TRUE(una);
    EXPECT_EQ(una->Description, "cQVDeclaraciones.EliminarDeclaraciones_73K fallo");
    auto todas = ErrorDe([&] { servicio->BorrarDeclaraciones_73K(1); });
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Description, "fallo");
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 3);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 5);
}

TEST_F(Declaraciones73K, ListaFallidaLlevaLasDosEtiquetas) {
    Sql("DROP TABLE T05_DECLARACIONES_73K;");
    auto error = ErrorDe([&] { servicio->ObtenerDeclaraciones_73K(1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Description.rfind("cQVDeclaraciones.ObtenerDeclaraciones_73K cQVT05.ObtenerDeclaraciones ", 0), 0u)
        << error->Description;
}
