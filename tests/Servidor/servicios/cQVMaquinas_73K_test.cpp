/*
 * Exercises the machine service on a database where each declaration stores its own machine total.
 * Inserting or deleting machines recounts that total, while updating a machine or blanking the
 * marks leaves it alone. The tests save records built by Maquina, then compare what the service
 * reports with what the tables hold, read directly. The last ones provoke failures and check that
 * the data stays as it was or that the error carries the expected text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Comun/interfaces/_cQVMaquinas_73K.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::ErrorDe;

namespace {

// Fields go in the order key, declaration, permit, mark, the same order as columns 0 to 3 of the
// listing. Key 0 asks for a new machine; an existing key updates that one.
Variant Maquina(std::int32_t clave, std::int32_t declaracion, const std::string& permiso,
                const std::string& marca = "A") {
    return Pruebas::Registro({Variant(clave), Variant(declaracion), Variant(permiso), Variant(marca)});
}

// Both declarations start at 5 without having machines, which tells a recount from an increment:
// after one insert the total reads 1, not 6.
class Maquinas73K : public Pruebas::PruebaServicio<Comun::_cQVMaquinas_73K> {
protected:
    Maquinas73K() : PruebaServicio("Veldat.cQVMaquinas_73K") {
        // Declarations 10 and 11, each saved with a machine total of 5.
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_TOTMAQ) VALUES (10, 1, 5), (11, 1, 5);");
    }
    // T05_TOTMAQ as stored.
    std::int32_t Total(std::int32_t declaracion) {
        // Goes to the table rather than the service. The query selects one value, element 0, so
        // the declaration must be one that the fixture inserted.
        return Pruebas::BasesPrueba::Consultar(
                   bases.Usuario(),
                   "SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K WHERE T05_CSCD = " + std::to_string(declaracion))[0]
            .CLng();
    }
};

}  // namespace

TEST_F(Maquinas73K, InsertarRecuentaYActualizarNo) {
    EXPECT_TRUE(servicio->ObtenerMaquinas_73K(10).EsNull());
    EXPECT_TRUE(servicio->ObtenerMaquinas_73K().EsNull());
    EXPECT_EQ(servicio->NumeroMaquinas(10), 0);

    const std::int32_t primera = servicio->GuardarMaquinas(Maquina(0, 10, "B2"));
    EXPECT_EQ(Total(10), 1);
    const std::int32_t segunda = servicio->GuardarMaquinas(Maquina(0, 10, "B1"));
    EXPECT_GT(segunda, primera);
    EXPECT_EQ(Total(10), 2);

    // An update changes permit and mark, keeps the declaration and the count.
    Sql("UPDATE T05_DECLARACIONES_73K SET T05_TOTMAQ = 9 WHERE T05_CSCD = 10;");
    // The record names declaration 11, yet the machine stays in 10. The planted 9 would have
    // become 2 had the update recounted.
    EXPECT_EQ(servicio->GuardarMaquinas(Maquina(primera, 11, "B3", "B")), primera);
    EXPECT_EQ(Total(10), 9);
    EXPECT_EQ(servicio->NumeroMaquinas(11), 0);

    const Variant lista = servicio->ObtenerMaquinas_73K(10);
    ASSERT_EQ(lista.UBound(1), 4);
    ASSERT_EQ(lista.UBound(2), 2);
    // Rows start at 1 and columns at 0. B1 was saved second but sorts before B3, so its key is in
    // row 1; column 4 is a spare that stays Empty.
    EXPECT_EQ(lista(0, 1).CLng(), segunda);  // by permit
    EXPECT_EQ(lista(2, 2).CStr(), "B3");
    EXPECT_EQ(lista(3, 2).CStr(), "B");
    EXPECT_EQ(lista(1, 2).CLng(), 10);
    EXPECT_TRUE(lista(4, 1).EsEmpty());
    EXPECT_EQ(servicio->NumeroMaquinas(10), 2);
    EXPECT_EQ(Total(11), 5);
}

TEST_F(Maquinas73K, PermisoYMarcaComoSeGuardan) {
    struct Caso {
        const char* permiso;
        const char* marca;
        const char* permisoGuardado;
        const char* marcaGuardada;
    };
    const Caso casos[] = {
        {"B1 ", "A", "B1 ", "A"},  // a permit is not trimmed
        {"   ", " ", "", " "},     // blank permit: the empty text
        {" B2", "", " B2", " "},   // empty mark: one blank
        {"B3", "   ", "B3", " "},
    };
    for (const auto& c : casos) {
        const std::int32_t clave = servicio->GuardarMaquinas(Maquina(0, 10, c.permiso, c.marca));
        // The brackets and bar make leading and trailing blanks count in the comparison. In SQL,
        // joining a Null gives Null, so a permit stored as Null would not pass for the empty text.
        const auto fila = Pruebas::BasesPrueba::Consultar(
            bases.Usuario(), "SELECT '[' || T06_NUMPER || '|' || T06_ALTABAJA || ']' FROM T06_MAQUINAS_73K "
                             "WHERE T06_CSMA = " + std::to_string(clave));
        EXPECT_EQ(fila[0].CStr(), std::string("[") + c.permisoGuardado + "|" + c.marcaGuardada + "]") << c.permiso;
    }
}

TEST_F(Maquinas73K, MaquinaRepetida) {
    const std::int32_t b1 = servicio->GuardarMaquinas(Maquina(0, 10, "B1"));
    // This machine with an empty permit is what the blank cases below match; excluding its own key
    // makes the last case false.
    const std::int32_t vacia = servicio->GuardarMaquinas(Maquina(0, 10, ""));
    servicio->GuardarMaquinas(Maquina(0, 11, "C1"));
    struct Caso {
        std::int32_t declaracion;
        const char* permiso;
        std::int32_t maquina;
        bool repetida;
    };
    const Caso casos[] = {
        {10, "B1", 0, true},       // a new machine compares with every machine
        {10, "b1", 0, true},       // whatever the case
        {10, "B1", b1, false},     // re-saving the machine itself
        {10, "B1 ", 0, false},     // the permit is not trimmed
        {11, "B1", 0, false},      // another declaration
        {10, "  ", 0, true},       // all blanks compare as the empty text
        {10, "", vacia, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(servicio->MaquinaRepetida(c.declaracion, c.permiso, c.maquina), c.repetida)
            << c.declaracion << " '" << c.permiso << "' " << c.maquina;
}

TEST_F(Maquinas73K, BorrarRecuenta) {
    const std::int32_t una = servicio->GuardarMaquinas(Maquina(0, 10, "B1"));
    servicio->GuardarMaquinas(Maquina(0, 10, "B2"));
    const std::int32_t otra = servicio->GuardarMaquinas(Maquina(0, 11, "C1"));

    // A machine is deleted only from the declaration named with it.
    servicio->EliminarMaquinas_73K(otra, 10);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 3);
    EXPECT_EQ(Total(10), 2);
    EXPECT_EQ(Total(11), 1);

    servicio->EliminarMaquinas_73K(una, 10);
    EXPECT_EQ(Total(10), 1);
    EXPECT_EQ(servicio->NumeroMaquinas(10), 1);

    servicio->EliminarTodasLasMaquinas_73K(10);
    EXPECT_TRUE(servicio->ObtenerMaquinas_73K(10).EsNull());
    EXPECT_EQ(Total(10), 0);
    EXPECT_EQ(Total(11), 1);
}

TEST_F(Maquinas73K, BorrarAltaBajaDejaLasMarcasEnBlanco) {
    servicio->GuardarMaquinas(Maquina(0, 10, "B1", "A"));
    servicio->GuardarMaquinas(Maquina(0, 10, "B2", "B"));
    servicio->GuardarMaquinas(Maquina(0, 11, "C1", "A"));
    // Neither declaration has 7 machines, so a recount during the blanking would show up as 2 in
    // declaration 10.
    Sql("UPDATE T05_DECLARACIONES_73K SET T05_TOTMAQ = 7;");
    servicio->BorrarAltaBaja(10);
    const Variant lista = servicio->ObtenerMaquinas_73K(10);
    EXPECT_EQ(lista(3, 1).CStr(), " ");
    EXPECT_EQ(lista(3, 2).CStr(), " ");
    EXPECT_EQ(servicio->ObtenerMaquinas_73K(11)(3, 1).CStr(), "A");
    EXPECT_EQ(Total(10), 7);
    // A declaration without machines is accepted quietly; an exception here would fail the test.
    servicio->BorrarAltaBaja(99);
}

TEST_F(Maquinas73K, FalloDelRecuentoDejaLaBaseComoEstaba) {
    const std::int32_t una = servicio->GuardarMaquinas(Maquina(0, 10, "B1"));
    // The trigger aborts any update of the declarations, so the recount fails although the machine
    // table itself still accepts changes. It is created after the first save, which needs its own
    // recount to succeed.
    Sql("CREATE TRIGGER fallo BEFORE UPDATE ON T05_DECLARACIONES_73K BEGIN SELECT RAISE(ABORT, 'fallo'); END;");

    auto alta = ErrorDe([&] { servicio->GuardarMaquinas(Maquina(0, 10, "B2")); });
    ASSERT_TRUE(alta);
    // A failed save passes on the bare database text, whereas the two deletes put the class and
    // method name before it.
    EXPECT_EQ(alta->Description, "fallo");
    auto baja = ErrorDe([&] { servicio->EliminarMaquinas_73K(una, 10); });
    ASSERT_TRUE(baja);
    EXPECT_EQ(baja->Description, "cQVMaquinas_73K.EliminarMaquinas_73K fallo");
    auto todas = ErrorDe([&] { servicio->EliminarTodasLasMaquinas_73K(10); });
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Description, "cQVMaquinas_73K.EliminarTodasLasMaquinas_73K fallo");

    // Only B1 is left: a surviving insert of B2 would give 2, and a delete that was not undone
    // would give 0.
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 1);
    EXPECT_EQ(Total(10), 1);
}

TEST_F(Maquinas73K, RegistroMaloFallaAntesDeEscribir) {
    // In turn, a record short of its mark, a key that is not a number and a Null mark, each with
    // the error number expected.
    const std::pair<Variant, int> casos[] = {
        {Pruebas::Registro({Variant(0), Variant(10), Variant("B1")}), 9},
        {Pruebas::Registro({Variant("x"), Variant(10), Variant("B1"), Variant("A")}), 13},
        {Pruebas::Registro({Variant(0), Variant(10), Variant("B1"), Variant::Null()}), 94},
    };
    for (const auto& [registro, numero] : casos) {
        auto error = ErrorDe([&] { servicio->GuardarMaquinas(registro); });
        ASSERT_TRUE(error) << numero;
        EXPECT_EQ(error->Number, numero);
    }
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 0);
    // Still the fixture's 5, so no recount ran either; one would have written 0.
    EXPECT_EQ(Total(10), 5);
}

TEST_F(Maquinas73K, ConsultaFallidaLlevaLasDosEtiquetas) {
    Sql("DROP TABLE T06_MAQUINAS_73K;");
    // The lambdas have different types, and std::function lets them share one array.
    const std::pair<const char*, std::function<void()>> llamadas[] = {
        {"cQVMaquinas_73K.ObtenerMaquinas_73K cQVT06.ObtenerMaquinas_73K ",
         [&] { servicio->ObtenerMaquinas_73K(10); }},
        {"cQVMaquinas_73K.NumeroMaquinas cQVT06.NumeroMaquinas ", [&] { servicio->NumeroMaquinas(10); }},
        {"cQVMaquinas_73K.MaquinaRepetida cQVT06.MaquinaRepetida ", [&] { servicio->MaquinaRepetida(10, "B1", 0); }},
    };
    for (const auto& [etiqueta, llamada] : llamadas) {
        auto error = ErrorDe(llamada);
        ASSERT_TRUE(error) << etiqueta;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the database's own wording unchecked.
        EXPECT_EQ(error->Description.rfind(etiqueta, 0), 0u) << error->Description;
    }
}
