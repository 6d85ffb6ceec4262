/*
 * Covers the whole life of a declarant through its service: storing, loading singly or in blocks,
 * importing, listing, searching by NIF, and deleting with all that it owns. The array to be stored
 * and the array read back have different column orders, so a value's index depends on the
 * direction it travels. NIF searches compare one normalised form on both sides, and several tests
 * hold them to that with odd spellings, very long texts and limits on time and memory. The memory
 * checks run in child processes, so a runaway allocation ends the child and not the test run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVGeneral.h"
#include "Comun/nif.h"
#include "tests/apoyo/ayudas_servidor.h"
#include "tests/apoyo/memoria_acotada.h"

using Comun::Variant;
using Pruebas::BasesPrueba;
using Pruebas::DescripcionDeError;

namespace {

class DeclaranteTest : public Pruebas::PruebaServicio<Comun::_cQVDeclarante> {
protected:
    DeclaranteTest() : PruebaServicio("Veldat.cQVDeclarante") {}

    // FilaDeclaranteGuardada with element 0 left unset: NIF, EMPOPE and TIPEMP
    // in elements 1 to 3.
    static Variant Guardada(const std::string& nif, const std::string& nombre) {
        // When read back, the first elements are rotated: the NIF moves from 1 to 3, while the two
        // company fields move from 2 and 3 to 1 and 2. From element 4 on, both orders agree.
        return Pruebas::Registro({Variant(), nif, "OB12345", "B", nombre, "CL", "MAYOR", 7, "A", "2", "3", "IZDA", 60,
                                  60015, 15, "ISASBARREN", 944, 1234567});
    }

    // A declarant with two form-073 declarations (one with its detail row),
    // a form-73K declaration with two machines and two census rows.
    std::int32_t DeclaranteCompleto(const std::string& nif) {
        // The NIF is also worked into the name, so declarants made here can be told apart. Element
        // 0 is unset, so this adds a new row each time.
        std::int32_t clave = servicio->GuardarDeclarante(Guardada(nif, "EMPRESA " + nif));
        const std::string c = std::to_string(clave);
        // The dependent rows find their parent with MAX of its key, which works because the parent
        // was inserted just before and has the highest key. The detail therefore belongs to the
        // second of the two declarations.
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" + c +
            ", 2014, 1, 'BS0001'), (" + c + ", 2014, 2, 'BS0001');"
            "INSERT INTO T03_DECLARACIONES (T03_CSCI) SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones;"
            "INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV) VALUES (" +
            c + ", 2014, 1, 'A');"
            "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER) SELECT MAX(T05_CSCD), 'BS0001' FROM "
            "T05_DECLARACIONES_73K;"
            "INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER) SELECT MAX(T05_CSCD), 'BS0002' FROM "
            "T05_DECLARACIONES_73K;"
            "INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (" +
            c + ", 'BS0001'), (" + c + ", 'BS0002');");
        return clave;
    }

    // Rows that a declarant owns, table by table.
    std::vector<std::int32_t> Pertenencias(std::int32_t clave) const {
        const std::string c = std::to_string(clave);
        std::vector<std::int32_t> cuentas;
        // The order of these queries fixes the order of the two expected vectors after the class.
        // Details and machines carry no declarant key, so they are reached by joining through
        // their declarations; rows whose declaration is gone are not counted here.
        for (const std::string& sql :
             {"SELECT COUNT(*) FROM T01_DECLARANTES WHERE T01_CSDE = " + c,
              "SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_CSDE = " + c,
              "SELECT COUNT(*) FROM T03_DECLARACIONES JOIN T02_RelacionDeclaraciones ON T03_CSCI = T02_CSCI "
              "WHERE T02_CSDE = " + c,
              "SELECT COUNT(*) FROM T05_DECLARACIONES_73K WHERE T05_CSDE = " + c,
              "SELECT COUNT(*) FROM T06_MAQUINAS_73K JOIN T05_DECLARACIONES_73K ON T06_CSCD = T05_CSCD "
              "WHERE T05_CSDE = " + c,
              "SELECT COUNT(*) FROM T04_CENSO WHERE T04_CSDE = " + c})
            cuentas.push_back(BasesPrueba::Consultar(bases.Usuario(), sql)[0].CLng());
        return cuentas;
    }
};

// Read by position: one declarant, two declarations, one detail, one 73K declaration, two
// machines, two census rows.
const std::vector<std::int32_t> kCompleto = {1, 2, 1, 1, 2, 2};
const std::vector<std::int32_t> kNada = {0, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(DeclaranteTest, ElElementoCeroDecideEntreAltaYModificacion) {
    // Stored first so that one of the cases has a real key to modify.
    const std::int32_t existente = servicio->GuardarDeclarante(Guardada("11111111H", "PRIMERO"));
    struct Caso {
        const char* nombre;
        Variant clave;
        std::optional<std::int32_t> resultado;  // nullopt: a new key
        int filasNuevas;
        // No declarant has the key (another copy deleted it): refused.
        bool desaparecido = false;
    };
    // An unset element and an empty text both mean a new declarant. The number 0 does not: it is
    // looked up like 999, and since neither key exists both are refused. This differs from the
    // machine rows of a 73K declaration, where 0 means new.
    const Caso casos[] = {
        {"Empty", Variant(), std::nullopt, 1},
        {"texto vacío", "", std::nullopt, 1},
        {"cero", 0, 0, 0, true},
        {"clave existente", existente, existente, 0},
        {"clave que no existe", 999, 999, 0, true},
    };
    for (const Caso& caso : casos) {
        const std::int32_t antes = Cuenta("T01_DECLARANTES");
        Variant fila = Guardada("22222222J", caso.nombre);
        // The NIF is the same in all cases, so storing does not itself reject a duplicate; callers
        // have to ask beforehand with the questions tested further down.
        fila(0) = caso.clave;
        if (caso.desaparecido) {
            EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarDeclarante(fila); }),
                      Comun::Errores::RegistroEliminado)
                << caso.nombre;
            // The case's name doubles as the declarant's name, so this finds a row written by the
            // refused call even if it had landed under another key.
            EXPECT_EQ(Cuenta("T01_DECLARANTES WHERE T01_NOMBRE = '" + std::string(caso.nombre) + "'"), 0)
                << caso.nombre;
            continue;
        }
        const std::int32_t clave = servicio->GuardarDeclarante(fila);
        EXPECT_EQ(Cuenta("T01_DECLARANTES"), antes + caso.filasNuevas) << caso.nombre;
        if (caso.resultado)
            EXPECT_EQ(clave, *caso.resultado) << caso.nombre;
        else
            EXPECT_EQ(clave, BasesPrueba::Consultar(bases.Usuario(), "SELECT MAX(T01_CSDE) FROM T01_DECLARANTES")[0]
                                 .CLng())
                << caso.nombre;
    }
    Variant leida;
    // Confirms that the modification reached the existing row: name and NIF are those of the
    // fourth case, not of the first save.
    servicio->CargarDeclarante(existente, leida);
    EXPECT_EQ(leida(4), Variant("clave existente"));
    EXPECT_EQ(leida(3), Variant("22222222J"));
}

TEST_F(DeclaranteTest, CargarDevuelveLaFilaLeidaEnSuOrden) {
    // Mixed case and trailing blanks show that the name is stored as given, neither trimmed nor
    // converted.
    const std::int32_t clave = servicio->GuardarDeclarante(Guardada("11111111H", "Acme sl  "));
    Variant leida;
    servicio->CargarDeclarante(clave, leida);
    ASSERT_EQ(leida.LBound(1), 0);
    ASSERT_EQ(leida.UBound(1), 17);
    const Variant esperada[] = {clave, "OB12345", "B",   "11111111H", "Acme sl  ", "CL",     "MAYOR", 7,   "A",
                                "2",   "3",       "IZDA", 60,         60015,       15,       "ISASBARREN", 944, 1234567};
    for (int k = 0; k <= 17; ++k) EXPECT_EQ(leida(k), esperada[k]) << k;
    // Types are checked apart from values, because the literals in the expected array are plain
    // integers and do not state the narrower type each field has.
    EXPECT_EQ(leida(12).Tipo(), Comun::TipoVariant::Byte);
    EXPECT_EQ(leida(14).Tipo(), Comun::TipoVariant::Byte);
    EXPECT_EQ(leida(16).Tipo(), Comun::TipoVariant::Integer);
    EXPECT_EQ(leida(17).Tipo(), Comun::TipoVariant::Long);

    Variant vacia;
    // A key without a declarant raises nothing. The result has the usual shape, with the requested
    // key in element 0, empty texts and zeros, so a caller cannot tell from the key alone that the
    // row is missing.
    servicio->CargarDeclarante(4242, vacia);
    EXPECT_EQ(vacia(0), Variant(4242));
    EXPECT_EQ(vacia(4).CStr(), "");
    EXPECT_EQ(vacia(17).CLng(), 0);
}

TEST_F(DeclaranteTest, UnaConversionFallidaNoEscribeNada) {
    const std::int32_t clave = servicio->GuardarDeclarante(Guardada("11111111H", "ORIGINAL"));
    struct Caso {
        int elemento;
        Variant valor;
        int error;
    };
    // 256 is one above the largest byte and 40000 is above 32767. An empty text is not taken as 0
    // in a numeric field, and "12A" is not cut down to 12.
    const Caso casos[] = {
        {12, 256, Comun::Errores::Desbordamiento},     // province
        {16, 40000, Comun::Errores::Desbordamiento},   // telephone prefix
        {7, "", Comun::Errores::TiposNoCoinciden},     // street number
        {17, "12A", Comun::Errores::TiposNoCoinciden}  // telephone number
    };
    for (const Caso& caso : casos) {
        // Each bad value is tried as an addition and as a modification, since the two may convert
        // in different places.
        for (const Variant& elemento0 : {Variant(), Variant(clave)}) {
            Variant fila = Guardada("33333333P", "CAMBIADO");
            fila(0) = elemento0;
            fila(caso.elemento) = caso.valor;
            EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarDeclarante(fila); }), caso.error)
                << "element " << caso.elemento;
        }
    }
    // One row, still called ORIGINAL, rules out both an added row and a half-applied update.
    EXPECT_EQ(Cuenta("T01_DECLARANTES"), 1);
    EXPECT_EQ(BasesPrueba::Consultar(bases.Usuario(), "SELECT T01_NOMBRE FROM T01_DECLARANTES")[0].CStr(), "ORIGINAL");
}

TEST_F(DeclaranteTest, UnNumeroEnTextoSeGuardaPorSuValor) {
    // The postal code element loses its leading zeros because it is a number: "00012" is read back
    // as 12. Blanks around digits are accepted, unlike the empty text in the previous test.
    Variant fila = Guardada("11111111H", "X");
    fila(13) = "00012";
    fila(7) = " 5 ";
    Variant leida;
    servicio->CargarDeclarante(servicio->GuardarDeclarante(fila), leida);
    EXPECT_EQ(leida(13), Variant(12));
    EXPECT_EQ(leida(7), Variant(5));
}

TEST_F(DeclaranteTest, ImportarLeeLaPrimeraColumna) {
    // The imported block has two columns, values in 0 and field names in 1. Filling column 1 with
    // text makes a read from the wrong column fail or show.
    Variant importada = Variant::Arreglo(0, 17, 0, 1);
    Variant guardada = Guardada("44444444A", "IMPORTADA  ");
    for (int k = 0; k <= 17; ++k) {
        importada(k, 0) = guardada(k);
        importada(k, 1) = "NOMBRE DEL CAMPO";
    }
    Variant leida;
    // The saved array had no key, so this import adds a declarant and returns its key.
    servicio->CargarDeclarante(servicio->ImportarDte(importada), leida);
    EXPECT_EQ(leida(4), Variant("IMPORTADA  "));
    EXPECT_EQ(leida(12), Variant(60));

    // With the key filled in, importing the same block modifies that declarant, following the same
    // rule for element 0 as a direct save.
    importada(0, 0) = leida(0);
    importada(4, 0) = "REEMPLAZADA";
    servicio->ImportarDte(importada);
    servicio->CargarDeclarante(leida(0).CLng(), leida);
    EXPECT_EQ(leida(4), Variant("REEMPLAZADA"));
    EXPECT_EQ(Cuenta("T01_DECLARANTES"), 1);
}

TEST_F(DeclaranteTest, EliminarBorraTodoLoSuyoYNadaAjeno) {
    // The optional flag makes no difference to what is removed: true, false and leaving it out
    // must all clear everything the declarant owns.
    for (const std::optional<bool>& argumento : {std::optional<bool>(true), std::optional<bool>(false),
                                                 std::optional<bool>()}) {
        const std::int32_t borrado = DeclaranteCompleto("11111111H");
        const std::int32_t otro = DeclaranteCompleto("22222222J");
        if (argumento)
            servicio->EliminarDeclarante(borrado, *argumento);
        else
            servicio->EliminarDeclarante(borrado);
        EXPECT_EQ(Pertenencias(borrado), kNada);
        EXPECT_EQ(Pertenencias(otro), kCompleto);
        // Clears the second declarant so that the next round starts without rows from this one.
        servicio->EliminarDeclarante(otro);
    }
}

TEST_F(DeclaranteTest, UnFalloAlEliminarNoBorraNada) {
    const std::int32_t clave = DeclaranteCompleto("11111111H");
    // The census is one of several tables emptied by the deletion. Making it fail shows whether
    // rows deleted from the other tables come back.
    Sql("CREATE TRIGGER censo_fijo BEFORE DELETE ON T04_CENSO BEGIN SELECT RAISE(ABORT, 'censo bloqueado'); END;");
    // The message carries the outer operation, then the inner one, then the trigger's own text.
    EXPECT_EQ(DescripcionDeError([&] { servicio->EliminarDeclarante(clave); }),
              "cQVDeclarante.EliminarDeclarante cQVCenso.EliminarCenso censo bloqueado");
    EXPECT_EQ(Pertenencias(clave), kCompleto);
}

TEST_F(DeclaranteTest, EliminarNoDejaMaquinasNiDetallesSinSuDeclaracion) {
    const std::int32_t clave = DeclaranteCompleto("11111111H");
    const std::int32_t otro = DeclaranteCompleto("22222222J");
    // The keys of its declarations, taken before the delete: a count joined to
    // the declarations afterwards would not see rows left behind.
    auto claves = [&](const std::string& sql) {
        // Builds a comma-separated list of keys for the IN clauses below, with no comma before the
        // first.
        std::string lista;
        for (const Variant& v : BasesPrueba::Consultar(bases.Usuario(), sql + std::to_string(clave)))
            lista += (lista.empty() ? "" : ", ") + std::to_string(v.CLng());
        return lista;
    };
    const std::string declaraciones73K = claves("SELECT T05_CSCD FROM T05_DECLARACIONES_73K WHERE T05_CSDE = ");
    const std::string declaraciones073 = claves("SELECT T02_CSCI FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ");
    // The preconditions matter: with an empty or wrong key list, the zero counts after the
    // deletion would pass without proving anything.
    ASSERT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD IN (" + declaraciones73K + ")"), 2);
    ASSERT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI IN (" + declaraciones073 + ")"), 1);
    servicio->EliminarDeclarante(clave);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD IN (" + declaraciones73K + ")"), 0);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI IN (" + declaraciones073 + ")"), 0);
    // The two machines left are those of the other declarant.
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 2);
    EXPECT_EQ(Pertenencias(otro), kCompleto);
}

TEST_F(DeclaranteTest, ListaCuentaYPreguntasDeDuplicados) {
    // No declarants at all gives Null, while the count gives 0.
    EXPECT_TRUE(servicio->ObtenerDeclarantes().EsNull());
    EXPECT_EQ(servicio->NumeroDeclarantes(), 0);
    // Stored in the reverse of the expected order, so the list cannot pass by returning rows as
    // they were inserted.
    const std::int32_t b = servicio->GuardarDeclarante(Guardada("B2222222", "SEGUNDO"));
    const std::int32_t a = servicio->GuardarDeclarante(Guardada("A1111111", "PRIMERO"));
    Variant sinNif = Guardada("", "SIN NIF");
    sinNif(2) = "OC99999";
    sinNif(3) = "C";
    servicio->GuardarDeclarante(sinNif);

    Variant lista = servicio->ObtenerDeclarantes();
    ASSERT_EQ(lista.UBound(1), 5);
    // Rows start at 1. They come by NIF, so the empty one is first, followed by A1111111 and
    // B2222222.
    ASSERT_EQ(lista.UBound(2), 3);
    EXPECT_EQ(lista(1, 2), Variant("A1111111"));
    EXPECT_EQ(lista(0, 2), Variant(a));
    EXPECT_EQ(lista(0, 3), Variant(b));
    EXPECT_EQ(lista(3, 3), Variant("ISASBARREN"));
    EXPECT_EQ(lista(4, 3), Variant(60));
    // The sixth column is not read from the table and stays Empty.
    EXPECT_TRUE(lista(5, 3).EsEmpty());
    EXPECT_EQ(servicio->NumeroDeclarantes(), 3);

    EXPECT_EQ(servicio->NifRepetido("A1111111"), a);
    EXPECT_EQ(servicio->NifRepetido("Z0000000"), 0);
    EXPECT_EQ(servicio->NifRepetido(""), 0);  // though a declarant has an empty NIF

    // The question gives yes or no without naming the declarant, and counts any holder of the
    // code.
    EXPECT_TRUE(servicio->EmpOpeRepetida("OB12345"));
    EXPECT_FALSE(servicio->EmpOpeRepetida("OB00000"));

    // The last argument is the declarant being edited, which must not count as its own duplicate.
    // With the key of the holder the answer is no, with another key it is yes, and 0 excludes
    // nobody. The type has to match as well.
    EXPECT_FALSE(servicio->TipoEmpRep("B", "A1111111", a));
    EXPECT_TRUE(servicio->TipoEmpRep("B", "A1111111", b));
    EXPECT_TRUE(servicio->TipoEmpRep("B", "A1111111", 0));
    EXPECT_FALSE(servicio->TipoEmpRep("C", "A1111111", 0));
}

TEST_F(DeclaranteTest, LasPreguntasDeNifComparanLaFormaUnicaDeAmbosLados) {
    // Stored in other spellings, as NIFs were stored before they had one form.
    const std::int32_t conBlanco = servicio->GuardarDeclarante(Guardada(" 123456S", "CON BLANCO"));
    const std::int32_t minusculas = servicio->GuardarDeclarante(Guardada("b1234567 4", "EN MINUSCULAS"));
    const std::int32_t completo = servicio->GuardarDeclarante(Guardada("12345678Z", "COMPLETO"));
    const std::int32_t unaCifra = servicio->GuardarDeclarante(Guardada("4", "UNA CIFRA"));
    const std::int32_t rellena = servicio->GuardarDeclarante(Guardada("000000007", "RELLENA"));
    struct Caso {
        const char* nif;
        std::int32_t clave;
    };
    // The table spells out the common form: blanks vanish, letters ignore case, and short texts
    // are filled with zeros on the left to nine characters. So "4" meets "000000004", but ten
    // characters ending in 4 do not. A tab is not a blank and keeps "123456S\t" from matching.
    const Caso casos[] = {{"00123456S", conBlanco},  {"123456S", conBlanco},    {"0123456s", conBlanco},
                          {" 123456S ", conBlanco},  {"B12345674", minusculas}, {"b 12345674", minusculas},
                          {"12345678z", completo},   {"123456S\t", 0},         {"10123456S", 0},
                          {"000000004", unaCifra},   {"4", unaCifra},           {" 04", unaCifra},
                          {"7", rellena},            {"00000007", rellena},     {"0000000004", 0}};
    for (const Caso& caso : casos) {
        EXPECT_EQ(servicio->NifRepetido(caso.nif), caso.clave) << caso.nif;
        // The yes-or-no question must agree with the key search for each spelling, since all the
        // stored declarants are of type B.
        EXPECT_EQ(servicio->TipoEmpRep("B", caso.nif, 0), caso.clave != 0) << caso.nif;
    }
    // Excluding the declarant works on the normalised match too: the spelling asked for differs
    // from the stored one, and it is still recognised as its own.
    EXPECT_FALSE(servicio->TipoEmpRep("B", "00123456S", conBlanco));
    EXPECT_FALSE(servicio->TipoEmpRep("C", "00123456S", 0));
    // A NIF of blanks is treated like an empty one and finds nobody.
    EXPECT_EQ(servicio->NifRepetido("  "), 0);
}

// Each spelling is found through the NIF index by the text before its first
// blank: blanks after a filling zero or at the end, and characters that a
// query's text would have to escape.
TEST_F(DeclaranteTest, LasPreguntasDeNifHallanCadaGrafiaConBlancos) {
    struct Caso {
        const char* guardado;
        const char* buscado;
    };
    // In the first case removing the blank leaves "00123456S", which is also what "123456s"
    // becomes once filled. In the last, the blank goes but the tab stays, so the tab must be
    // present in the text searched for.
    const Caso casos[] = {{"0 0123456S", "123456s"},
                          {"12345678Z  ", "12345678z"},
                          {"A\"1 2\\B", "a\"12\\b"},
                          {"X\t1 2", "x\t12"}};
    for (const Caso& caso : casos) {
        const std::int32_t clave = servicio->GuardarDeclarante(Guardada(caso.guardado, "OTRA GRAFIA"));
        EXPECT_EQ(servicio->NifRepetido(caso.buscado), clave) << caso.guardado;
        EXPECT_TRUE(servicio->TipoEmpRep("B", caso.buscado, 0)) << caso.guardado;
        // Declarants from earlier rounds remain stored, so this also shows that none of them
        // matches the new spelling.
        EXPECT_FALSE(servicio->TipoEmpRep("B", caso.buscado, clave)) << caso.guardado;
    }
}

// Declarants of both company types may share a NIF: each is found by its own.
TEST_F(DeclaranteTest, LaBusquedaPorNifYTipoHallaElDeclaranteDeSuTipo) {
    const std::int32_t soloB = servicio->GuardarDeclarante(Guardada("11111111H", "SOLO B"));
    const std::int32_t b = servicio->GuardarDeclarante(Guardada(" 123456S", "B DEL NIF COMPARTIDO"));
    // Shares its NIF with the B declarant in another spelling, so the answer depends on the type
    // and not on which row is met first.
    Variant deTipoC = Guardada("00123456S", "C DEL NIF COMPARTIDO");
    deTipoC(2) = "OC12345";
    deTipoC(3) = "C";
    const std::int32_t c = servicio->GuardarDeclarante(deTipoC);
    struct Caso {
        const char* nif;
        const char* tipo;
        std::int32_t clave;
    };
    // The type is compared without regard to case, as "c" shows. An empty NIF or an empty type
    // gives 0, and so does a stored NIF asked for under the type that does not hold it.
    const Caso casos[] = {{"123456S", "B", b},      {"00123456s", "C", c}, {"0123456S", "c", c},
                          {"11111111H", "B", soloB}, {"11111111H", "C", 0}, {"22222222J", "B", 0},
                          {"", "B", 0},              {"123456S", "", 0}};
    for (const Caso& caso : casos)
        EXPECT_EQ(servicio->NifTipoRepetido(caso.nif, caso.tipo), caso.clave) << caso.nif << " " << caso.tipo;
}

// A NIF of any length is looked up in a few megabytes: only beginnings that a
// stored NIF shares are tried, so a text longer than every stored one costs
// no more than they. Each look-up runs in a child process whose address
// space is bounded, so that a look-up that grows with the square of its text
// fails there instead of filling the machine.
TEST_F(DeclaranteTest, UnNifDeUnMegabyteSeBuscaEnPocaMemoria) {
    // The limit applies to the difference between a long and a short search, which leaves out what
    // the process needs anyway.
    constexpr long kPicoMaximoKiB = 8 * 1024;
    servicio->GuardarDeclarante(Guardada("11111111H", "UNOS"));
    // The blank after the first character leaves a stored text whose beginning is shared with the
    // long NIF, so the search has real candidates to try and cannot stop at once.
    servicio->GuardarDeclarante(Guardada("0 0123456S", "CEROS CON BLANCO"));
    servicio->GuardarDeclarante(Guardada("1 1111111H", "UNOS CON BLANCO"));
    // Each gives the key found, 0 for none.
    const std::function<std::int32_t(const std::string&)> busquedas[] = {
        [&](const std::string& nif) { return servicio->NifRepetido(nif); },
        [&](const std::string& nif) { return servicio->NifTipoRepetido(nif, "B"); },
        [&](const std::string& nif) { return std::int32_t{servicio->TipoEmpRep("B", nif, 0)}; },
    };
    // A run of ones follows ordinary characters; a run of zeros looks like the filling on the
    // left, which the search has to handle separately.
    for (const char cifra : {'1', '0'}) {
        // 1 << 20 is 1,048,576 characters.
        const std::string nif(std::size_t{1} << 20, cifra);
        for (const auto& busqueda : busquedas) {
            // The child must end with code 0, which requires that both measurements succeeded,
            // that the difference stays under the limit and that the long NIF was not found. The
            // key starts at -1 so that a search that never ran is not taken for a result of 0.
            // Leaving through _Exit skips destructors, so the child does not tear down the fixture
            // that the parent still uses.
            EXPECT_EXIT(
                {
                    // The code of the look-up comes into the child's memory first.
                    busqueda("11111111H");
                    const long corta = Pruebas::PicoEnProcesoAcotadoKiB([&] { busqueda("11111111H"); });
                    std::int32_t clave = -1;
                    const long larga = Pruebas::PicoEnProcesoAcotadoKiB([&] { clave = busqueda(nif); });
                    std::fprintf(stderr, "peak of a short NIF %ld KiB, of the long one %ld KiB, key %d\n", corta,
                                 larga, clave);
                    std::_Exit(corta >= 0 && larga >= 0 && larga - corta < kPicoMaximoKiB && clave == 0 ? 0 : 1);
                },
                ::testing::ExitedWithCode(0), "")
                << cifra;
        }
    }
}

// The same NIF of 50,000 characters stored and looked up, and a megabyte
// looked up against 100,000 stored characters: the time of a look-up grows
// with the lengths, not with their product.
TEST_F(DeclaranteTest, UnNifLargoSeBuscaEnMenosDeUnSegundo) {
    struct Caso {
        std::size_t guardado;
        std::size_t buscado;
        bool hallado;
    };
    // The first pair is identical and must be found; the second shares 100,000 characters and then
    // goes on to 1,048,576, so it must not be. If time grew with the product, the second would
    // need about a hundred thousand million steps.
    for (const Caso& caso : {Caso{50'000, 50'000, true}, Caso{100'000, std::size_t{1} << 20, false}}) {
        // Leaves a single stored NIF, so the expected key is unambiguous and the first round's row
        // does not take part in the second.
        Sql("DELETE FROM T01_DECLARANTES;");
        const std::int32_t clave = servicio->GuardarDeclarante(Guardada(std::string(caso.guardado, '1'), "LARGO"));
        const std::string nif(caso.buscado, '1');
        // Only the search is timed; storing the long NIF and building the text are outside. The
        // steady clock does not jump when the system time is adjusted.
        const auto inicio = std::chrono::steady_clock::now();
        const std::int32_t hallada = servicio->NifRepetido(nif);
        const auto duracion = std::chrono::steady_clock::now() - inicio;
        EXPECT_EQ(hallada, caso.hallado ? clave : 0) << caso.guardado;
        EXPECT_LT(duracion, std::chrono::seconds(1))
            << caso.guardado << " stored, " << caso.buscado << " looked up: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(duracion).count() << " ms";
    }
}

// Every look-up answers as the one form read on every stored NIF would. The
// stored spellings are all texts of one to three characters of a few that
// order matters for: a filling zero, a digit, a letter in both cases, "["
// (between the upper and the lower case letters), "Ñ" (two bytes above
// them), a blank, "!" (just after the blank) and a tab (before it).
TEST_F(DeclaranteTest, LasPreguntasDeNifHallanLoQueHallaLaFormaUnica) {
    // Nine characters give 9 + 81 + 729 = 819 texts of length one to three, and each is both
    // stored and searched for.
    const std::string letras[] = {"0", "7", "a", "A", "[", "Ñ", " ", "!", "\t"};
    std::vector<std::string> textos;
    for (const std::string& a : letras) {
        textos.push_back(a);
        for (const std::string& b : letras) {
            textos.push_back(a + b);
            for (const std::string& c : letras) textos.push_back(a + b + c);
        }
    }
    std::string filas;
    for (std::size_t i = 0; i < textos.size(); ++i)
        filas += (i ? ", (" : "(") + std::to_string(i + 1) + ", 'B', '" + textos[i] + "')";
    // Inserted directly with SQL so that the stored spelling is exactly the text and the key is
    // its position plus one; the comparison below relies on that relation.
    Sql("INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_NIF) VALUES " + filas + ";");
    std::vector<std::string> formas;
    // The normalising function serves as the reference: it is applied to all stored texts in plain
    // C++, with no index involved.
    for (const std::string& texto : textos) formas.push_back(Comun::FormaNif(texto));
    for (const std::string& buscado : textos) {
        const std::string forma = Comun::FormaNif(buscado);
        std::vector<std::int32_t> claves;
        // Collects the keys of all texts with the same form. The text sought is itself stored, so
        // its own key is always among them.
        for (std::size_t i = 0; i < formas.size(); ++i)
            if (formas[i] == forma) claves.push_back(static_cast<std::int32_t>(i + 1));
        const std::int32_t hallada = servicio->NifRepetido(buscado);
        // An empty form must give 0 even when stored rows share it. Otherwise several spellings
        // may share a form, and any of their keys is accepted, since the order of preference is
        // not fixed.
        if (forma.empty())
            EXPECT_EQ(hallada, 0) << "'" << buscado << "'";
        else
            EXPECT_THAT(claves, ::testing::Contains(hallada)) << "'" << buscado << "'";
        EXPECT_EQ(servicio->TipoEmpRep("B", buscado, 0), !claves.empty()) << "'" << buscado << "'";
        if (!claves.empty()) {
            // Excluding one holder leaves a duplicate only if there is a second. A form with a
            // single spelling must therefore answer no.
            EXPECT_EQ(servicio->TipoEmpRep("B", buscado, claves.front()), claves.size() > 1) << "'" << buscado << "'";
        }
    }
}

// Both lists of every declarant take room by their rows, not by the range of
// their keys: two declarants whose keys lie two thousand million apart are
// listed within the address space in which 100,000 consecutive ones are. The
// heap's spare room, mapped from the start, is given back first, so that
// the bound holds what the list itself maps.
TEST_F(DeclaranteTest, LasListasDeTodosLosDeclarantesOcupanSegunSusFilas) {
    // This is the room allowed to the child beyond what it has mapped, passed to the bounded run
    // below.
    constexpr long kMargenMiB = 60;
    struct Caso {
        const char* nombre;
        std::string filas;
        int cuantas;
    };
    // The first case has two rows and keys almost 2,000,000,000 apart; the second has 100,000 rows
    // without gaps. An array sized by the key range would pass the second and exhaust the limit on
    // the first.
    const Caso casos[] = {
        {"two keys far apart",
         "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_NIF, T01_NOMBRE) VALUES (1, '11111111H', 'PRIMERO'), "
         "(2000000000, '22222222J', 'SEGUNDO');",
         2},
        {"100,000 consecutive keys",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
         "INSERT INTO T01_DECLARANTES (T01_CSDE, T01_NIF, T01_NOMBRE, T01_NOMMUN) "
         "SELECT i, printf('%08dA', i), 'DECLARANTE NUMERO ' || i, 'MUNICIPIO' FROM n;",
         100000},
    };
    auto general = Comun::CrearObjeto<Comun::_cQVGeneral>("Veldat.cQVGeneral");
    // Each gives the number of rows of its list.
    const std::function<int()> listas[] = {
        [&] { return servicio->ObtenerDeclarantes().UBound(2); },
        [&] { return general->ExisteDec().UBound(2); },
    };
    for (const Caso& caso : casos) {
        // The table is replaced for each case before the child starts, so parent and child see the
        // same rows.
        Sql("DELETE FROM T01_DECLARANTES;" + caso.filas);
        for (const auto& lista : listas) {
            // The row count is checked along with the measurement, so a list that came back short
            // within the limit still fails. It starts at -1 to expose a list that never finished.
            // As rows count from 1, the upper bound is the count itself.
            EXPECT_EXIT(
                {
                    malloc_trim(0);
                    int filas = -1;
                    const long pico = Pruebas::PicoEnProcesoAcotadoKiB([&] { filas = lista(); }, kMargenMiB);
                    std::fprintf(stderr, "%d rows, peak %ld KiB\n", filas, pico);
                    std::_Exit(pico >= 0 && filas == caso.cuantas ? 0 : 1);
                },
                ::testing::ExitedWithCode(0), "")
                << caso.nombre;
        }
    }
}

TEST_F(DeclaranteTest, SeleccionadosSinLetraYUnaFilaVaciaSiNoHayNinguno) {
    const std::int32_t a = servicio->GuardarDeclarante(Guardada("A1111111", "PRIMERO"));
    servicio->GuardarDeclarante(Guardada("B2222222", "SEGUNDO"));
    Variant claves = Variant::Arreglo(0, 1);
    claves(0) = a;
    // A key without a declarant adds no row and raises nothing, so the result can be shorter than
    // the list of keys.
    claves(1) = 999;
    Variant seleccion = servicio->ObtenerSeleccionados(claves);
    // Seventeen columns against eighteen in the full record: dropping the letter at 8 moves the
    // fields after it down by one, so the telephone goes from 17 to 16.
    ASSERT_EQ(seleccion.UBound(1), 16);
    ASSERT_EQ(seleccion.UBound(2), 0);
    EXPECT_EQ(seleccion(0, 0), Variant(a));
    EXPECT_EQ(seleccion(2, 0), Variant("OB12345"));
    EXPECT_EQ(seleccion(8, 0), Variant("2"));  // the staircase; the letter is left out
    EXPECT_EQ(seleccion(16, 0), Variant(1234567));

    Variant ninguna = Variant::Arreglo(0, 0);
    ninguna(0) = 999;
    Variant vacia = servicio->ObtenerSeleccionados(ninguna);
    ASSERT_EQ(vacia.UBound(1), 16);
    // With nobody selected there is still one row, all Empty, and its upper bound is the same as
    // for one real declarant. Callers have to look at the contents.
    ASSERT_EQ(vacia.UBound(2), 0);
    for (int j = 0; j <= 16; ++j) EXPECT_TRUE(vacia(j, 0).EsEmpty());
}

TEST_F(DeclaranteTest, LosFallosLlevanLaEtiquetaDeLaOperacion) {
    Sql("DROP TABLE T01_DECLARANTES;");
    using ::testing::StartsWith;
    // The four operations label their failures differently: two give the outer and inner names,
    // the count gives one, and the NIF search passes the database's message on without a label.
    EXPECT_THAT(DescripcionDeError([&] { servicio->ObtenerDeclarantes(); }),
                StartsWith("cQVDeclarante.ObtenerDeclarantes cQVT01.ObtenerDeclarantes no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->EmpOpeRepetida("X"); }),
                StartsWith("cQVDeclarante.EmpOpeRepetida cQVT01.EmpOpeRepetida no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->NumeroDeclarantes(); }),
                StartsWith("cQVDeclarante.NumeroDeclarantes no such table"));
    EXPECT_THAT(DescripcionDeError([&] { servicio->NifRepetido("X"); }), StartsWith("no such table"));
}

TEST_F(DeclaranteTest, CargarVariosDevuelveLaFilaLeidaDeCadaClaveEnSuOrden) {
    const std::int32_t a = servicio->GuardarDeclarante(Guardada("11111111H", "PRIMERO"));
    const std::int32_t b = servicio->GuardarDeclarante(Guardada("22222222J", "SEGUNDO"));
    // A key without a declarant, and a key asked for twice, each at its place.
    Variant claves = Variant::Arreglo(1, 4);
    // The keys are numbered from 1 and the result from 0, so row i answers key i + 1. Neither
    // sorting nor merging is allowed: the repeated key takes two rows.
    claves(1) = b;
    claves(2) = 4242;
    claves(3) = a;
    claves(4) = b;
    Variant leidas;
    servicio->CargarDeclarantes(claves, leidas);
    ASSERT_EQ(leidas.UBound(1), 17);
    ASSERT_EQ(leidas.LBound(2), 0);
    ASSERT_EQ(leidas.UBound(2), 3);
    for (int i = 0; i < 4; ++i) {
        Variant una;
        // The single load is the reference, including for the missing key, whose row must hold the
        // same defaults.
        servicio->CargarDeclarante(claves(i + 1).CLng(), una);
        for (int k = 0; k <= 17; ++k) {
            EXPECT_EQ(leidas(k, i), una(k)) << i << " " << k;
            EXPECT_EQ(leidas(k, i).Tipo(), una(k).Tipo()) << i << " " << k;
        }
    }
    EXPECT_EQ(leidas(4, 0), Variant("SEGUNDO"));
    EXPECT_EQ(leidas(0, 1), Variant(4242));
    // An empty list of keys gives Null and replaces the filled block from the call before.
    servicio->CargarDeclarantes(Variant::Arreglo(0, -1), leidas);
    EXPECT_TRUE(leidas.EsNull());
}

TEST_F(DeclaranteTest, ElBloqueAnteriorSeRellenaEnSuSitioComoUnoNuevo) {
    // The long name comes first in the first batch, so leftovers from it would be visible when a
    // shorter text is later written in the same place.
    const std::int32_t largo =
        servicio->GuardarDeclarante(Guardada("11111111H", "UN NOMBRE MUCHO MAS LARGO QUE LOS DEMAS"));
    const std::int32_t corto = servicio->GuardarDeclarante(Guardada("22222222J", "CORTO"));
    // A house number held as text, where the block held a number.
    const std::int32_t sinNumero = servicio->GuardarDeclarante(Guardada("33333333P", "SIN NUMERO"));
    // SQLite keeps text in a numeric column when it cannot be converted, so this puts a string
    // where the other rows hold a number. The service cannot store it, as it converts the element
    // first.
    Sql("UPDATE T01_DECLARANTES SET T01_NUMERO = 'S/N' WHERE T01_CSDE = " + std::to_string(sinNumero));
    auto claves = [](std::initializer_list<std::int32_t> lista) {
        Variant v = Variant::Arreglo(0, static_cast<int>(lista.size()) - 1);
        int i = 0;
        for (std::int32_t clave : lista) v(i++) = clave;
        return v;
    };
    // Blocks of fewer rows than the one before, then of more, then of one.
    const Variant tandas[] = {claves({largo, corto, sinNumero}), claves({sinNumero, 4242}),
                              claves({corto, largo, corto, sinNumero}), claves({largo})};
    // This block is handed back on each round and refilled, while a fresh one is loaded beside it.
    // Sizes go 3, 2, 4, 1, so reuse has to cope with shrinking and growing.
    Variant bloque;
    for (const Variant& tanda : tandas) {
        servicio->CargarDeclarantes(tanda, bloque);
        Variant nuevo;
        servicio->CargarDeclarantes(tanda, nuevo);
        // Types are compared after the values, because a reused cell could keep the type of its
        // former content, most likely where 'S/N' and a number take turns.
        ASSERT_EQ(bloque, nuevo);
        for (int i = 0; i <= nuevo.UBound(2); ++i)
            for (int k = 0; k <= 17; ++k) EXPECT_EQ(bloque(k, i).Tipo(), nuevo(k, i).Tipo()) << i << " " << k;
    }

    // The argument need not be a block at all: a plain text is discarded and replaced.
    bloque = Variant("no es un bloque");
    servicio->CargarDeclarantes(tandas[0], bloque);
    EXPECT_EQ(bloque(4, 0), Variant("UN NOMBRE MUCHO MAS LARGO QUE LOS DEMAS"));
    // The upper bound is right but the lower one is 1, so there is no element 0 for the key.
    // Checking just the upper bound would accept it; the service has to build a new block from 0.
    bloque = Variant::Arreglo(1, 17, 0, 0);
    servicio->CargarDeclarantes(tandas[0], bloque);
    EXPECT_EQ(bloque.LBound(1), 0);
    EXPECT_EQ(bloque(4, 1), Variant("CORTO"));
}
