/*
 * Runs the declarant's validation rules against the one global object that gDeclarante() returns.
 * A test stores the rows that the duplicate rules need, fills the global with Correcto or
 * InicializaDatos, spoils some fields and compares the pairs from ErroresValidacion with the
 * expected ones, order included. The last test goes through ValidarDatos, which turns the same
 * faults into a result and an error list on screen. Since the object is shared, it has to be
 * filled again before each new case.
 */
#include <functional>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

using Pruebas::NifConLetra;
using Pares = std::vector<std::pair<int, int>>;

class ValidacionDeclarante : public Pruebas::PruebaDeclarantes {
protected:
    // A new declarant that passes every rule, as the editor's binder leaves it.
    static void Correcto() {
        // Siglas and Provin are not set here: they keep what InicializaDatos gives a new
        // declarant, and the cases that clear them rely on those values being valid.
        cQVDeclarante& d = gDeclarante();
        d.Modo = 2;
        d.InicializaDatos();
        d.NIF = NifConLetra(7);
        d.EmpOpe = "OB54321";
        d.TipEmp = "B";
        d.Nombre = "EMPRESA";
        d.Domicilio = "MAYOR";
        d.CPost = Pruebas::CodigoPostal(kProvinciaPropia);
        d.Munici = "MUNICIPIO";
    }
};

// One change to a correct declarant and the pairs it must give; an empty list means that the
// change is accepted.
struct Caso {
    const char* nombre;
    std::function<void(cQVDeclarante&)> cambio;
    Pares esperados;
};

TEST_F(ValidacionDeclarante, CadaReglaDaSuParEnSuOrden) {
    // The other declarant has type B, like Correcto, but another number. A case thus meets the
    // number rule {5, 23} or the NIF rule {6, 3} separately, by copying just one of the two.
    Declarante(NifConLetra(9), "OTRO", "OB11111");
    const Caso casos[] = {
        {"correcto", [](cQVDeclarante&) {}, {}},
        {"NIF", [](cQVDeclarante& d) { d.NIF = "12345678A"; }, {{1, 0}}},
        {"tipo", [](cQVDeclarante& d) { d.EmpOpe = "OX54321"; d.TipEmp = "X"; }, {{2, 16}}},
        {"sin numero", [](cQVDeclarante& d) { d.EmpOpe = "O"; d.TipEmp = ""; }, {{2, 16}, {3, 17}, {4, 21}}},
        {"numero corto", [](cQVDeclarante& d) { d.EmpOpe = "OB123"; }, {{4, 21}}},
        {"numero de otro", [](cQVDeclarante& d) { d.EmpOpe = "OB11111"; }, {{5, 23}}},
        {"NIF y tipo de otro", [](cQVDeclarante& d) { d.NIF = NifConLetra(9); }, {{6, 3}}},
        {"NIF de otro con otro tipo", [](cQVDeclarante& d) { d.NIF = NifConLetra(9); d.EmpOpe = "OC54321"; d.TipEmp = "C"; }, {}},
        {"nombre", [](cQVDeclarante& d) { d.Nombre.clear(); }, {{7, 1}}},
        {"nombre en blanco", [](cQVDeclarante& d) { d.Nombre = " "; }, {}},
        {"domicilio", [](cQVDeclarante& d) { d.Domicilio.clear(); }, {{8, 2}}},
        {"tipo de via", [](cQVDeclarante& d) { d.Siglas.clear(); }, {{9, 4}}},
        {"provincia", [](cQVDeclarante& d) { d.Provin = 0; }, {{10, 5}, {12, 7}}},
        {"codigo postal", [](cQVDeclarante& d) { d.CPost = 0; }, {{11, 6}, {12, 7}}},
        {"postal de otra provincia", [](cQVDeclarante& d) { d.CPost = Pruebas::CodigoPostal(d.Provin + 1); }, {{12, 7}}},
        {"postal de seis cifras", [](cQVDeclarante& d) { d.CPost = d.Provin * 10000 + 456; }, {}},
        {"municipio", [](cQVDeclarante& d) { d.Munici.clear(); }, {{13, 8}}},
        {"telefono largo con prefijo de tres", [](cQVDeclarante& d) { d.Telepre = 943; d.TelNum = 1234567; }, {{9, 25}}},
        {"telefono largo con prefijo de dos", [](cQVDeclarante& d) { d.Telepre = 94; d.TelNum = 1234567; }, {}},
        {"nombre y telefono",
         [](cQVDeclarante& d) { d.Nombre.clear(); d.Telepre = 943; d.TelNum = 1234567; },
         {{7, 1}, {9, 25}}},
    };
    for (const Caso& caso : casos) {
        // Refilled for each case, or the change made by the one before would add its own faults.
        Correcto();
        caso.cambio(gDeclarante());
        // One change may break several rules: with Provin at 0 both the province {10, 5} and its
        // match with the postal code {12, 7} are reported, in that order.
        EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), caso.esperados) << caso.nombre;
    }
}

// Two stored forms against four typed ones: 123456S, filled with zeros up to nine characters, is
// 00123456S, so the eight combinations are one NIF.
TEST_F(ValidacionDeclarante, CadaEscrituraDelNifEsDuplicadoDelGuardadoEnCualquierForma) {
    // 00123456S stored in its one form, and as an earlier version stored it, with a blank.
    for (const QString& guardado : {QStringLiteral("00123456S"), QStringLiteral(" 123456S")}) {
        // The row of the previous form must go, as it would give the duplicate by itself and hide
        // a failure with the new one.
        Sql("DELETE FROM T01_DECLARANTES");
        Declarante(guardado, "GUARDADO", "OB11111");
        for (const char* nif : {"00123456S", "123456S", " 123456S", "0123456S"}) {
            Correcto();
            gDeclarante().NIF = nif;
            EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), (Pares{{6, 3}}))
                << guardado.toStdString() << " / " << nif;
        }
        // The same NIF may be stored once more with the other company type.
        Correcto();
        gDeclarante().NIF = "123456S";
        gDeclarante().EmpOpe = "OC54321";
        gDeclarante().TipEmp = "C";
        EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), Pares{}) << guardado.toStdString();
    }
}

TEST_F(ValidacionDeclarante, UnNuevoConSoloElNifDaLasFaltasEnSuOrden) {
    // Correcto is not used, so the fields that a new declarant leaves empty show up together.
    // Siglas and Provin give no fault, as they start filled.
    gDeclarante().Modo = 2;
    gDeclarante().InicializaDatos();
    gDeclarante().NIF = NifConLetra(7);
    gDeclarante().EmpOpe = "O";  // the empty box, as the binder stores it
    EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()),
              (Pares{{2, 16}, {3, 17}, {4, 21}, {7, 1}, {8, 2}, {11, 6}, {12, 7}, {13, 8}}));
}

TEST_F(ValidacionDeclarante, UnExistenteNoTomaElNumeroDeOtroPeroConservaElSuyo) {
    Declarante(NifConLetra(9), "OTRO", "OB11111");
    // The key and the mode go in before InicializaDatos: the test then sets just EmpOpe, and the
    // other fields must already be valid.
    gDeclarante().CSDE = Declarante(NifConLetra(7), "PROPIO", "OB22222");
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    gDeclarante().EmpOpe = "OB22222";
    EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), Pares{});
    // Number OB11111 belongs to the other row, whereas OB22222 passed above although it is stored,
    // because it is this declarant's own.
    gDeclarante().EmpOpe = "OB11111";
    EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), (Pares{{5, 23}}));
}

TEST_F(ValidacionDeclarante, ElTipoNoCambiaConDeclaraciones073PeroSiConSolo73K) {
    gDeclarante().CSDE = Declarante(NifConLetra(7), "PROPIO", "OB12345");
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    // With a 73K declaration alone, going from type B to C is still accepted.
    Declaracion73K(gDeclarante().CSDE, 2024, 1);
    gDeclarante().EmpOpe = "OC12345";
    gDeclarante().TipEmp = "C";
    EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), Pares{});

    Declaracion073(gDeclarante().CSDE, 2024, 1, "B00001");
    // A number this short gives {4, 21} in the table of cases; here the change of type is the sole
    // fault.
    gDeclarante().EmpOpe = "OC1";  // the number's own rules are not run
    EXPECT_EQ(Pruebas::Pares(gDeclarante().ErroresValidacion()), (Pares{{2, 32}}));
}

TEST_F(ValidacionDeclarante, LasFaltasSeMuestranEnLaListaDeErrores) {
    Correcto();
    gDeclarante().Nombre.clear();
    // The answer to the error list is prepared before ValidarDatos opens it; Preguntas later
    // returns what the list was given.
    GeneralQV::PuntosModales::Preparar("frmQVListaErrores", {});
    EXPECT_FALSE(gDeclarante().ValidarDatos());
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_TRUE(listas[0].join('\n').contains("Falta el nombre del declarante"));

    Correcto();
    EXPECT_TRUE(gDeclarante().ValidarDatos());
    // Still one, the list of the first call: valid data opens none.
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas("frmQVListaErrores").size(), 1);
}

}  // namespace
