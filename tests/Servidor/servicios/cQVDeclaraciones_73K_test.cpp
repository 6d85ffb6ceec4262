/*
 * Checks how form-73K declarations and their machines are counted, listed, stored and deleted
 * through the declarations service. Tests build record arrays with the helpers, pass them to the
 * service, and then read back through the service or count rows directly in the tables. Storing
 * takes its action from the key in element 0: zero adds a declaration, another value updates that
 * row or is refused. Much of the code is about all-or-nothing writes, with SQLite triggers that
 * abort a chosen statement halfway so that the tables can be compared with their earlier state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::ErrorDe;

namespace {

// The record has seven elements, with the declarant in element 1. Lists returned by the service
// leave the declarant out, so later fields sit one place lower there: the account is element 5
// here and column 4 in a list.
Variant Declaracion(std::int32_t clave, std::int32_t declarante, std::int32_t ejercicio, int trimestre,
                    const std::string& cuenta = "", int maquinas = 0) {
    return Pruebas::Registro({Variant(clave), Variant(declarante), Variant(ejercicio), Variant(trimestre), Variant("A"),
                              Variant(cuenta), Variant(maquinas)});
}

// Machine rows from 1 as the program's machine list holds them: key, a
// declaration key that the store does not use, permit, mark "A".
Variant FilasMaquinas(const std::vector<std::pair<std::int32_t, std::string>>& maquinas) {
    Variant filas = Variant::Arreglo(0, 3, 1, static_cast<int>(maquinas.size()));
    for (int fila = 1; fila <= static_cast<int>(maquinas.size()); ++fila) {
        // Rows count from 1 and the vector from 0, hence the shift. A key of 0 asks for a new
        // machine; any other names the machine to change.
        const auto& [clave, permiso] = maquinas[static_cast<std::size_t>(fila - 1)];
        filas(0, fila) = clave;
        filas(1, fila) = 99;
        filas(2, fila) = permiso;
        filas(3, fila) = "A";
    }
    return filas;
}

class Declaraciones73K : public Pruebas::PruebaServicio<Comun::_cQVDeclaraciones> {
protected:
    // Declarations are written for stored declarants only.
    Declaraciones73K() : PruebaServicio("Veldat.cQVDeclaraciones") {
        Sql("INSERT INTO T01_DECLARANTES (T01_CSDE) VALUES (1), (2);");
    }
    // Declarant 1 has declarations 10 (three machines) and 11 (one machine);
    // declarant 2 has declaration 20 (one machine).
    void TresDeclaraciones() {
        // The machine totals are written to agree with the machine rows, 3, 1 and 1, so a later
        // check can tell an untouched total from a rewritten one.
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
    // Year 0 drops the period filter altogether, so quarter 4 with year 0 still counts both
    // declarations. Quarter 0 is not a wildcard in the other direction: with year 2015 it is
    // compared as it stands and matches nothing.
    const Caso casos[] = {{1, 0, 0, 2}, {1, 0, 4, 2}, {1, 2015, 2, 1}, {1, 2015, 0, 0}, {3, 0, 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(servicio->NumeroDeDeclaraciones_73K(c.declarante, c.ejercicio, c.trimestre), c.cuenta)
            << c.declarante << " " << c.ejercicio << " " << c.trimestre;
    // Leaving out year and quarter counts the same as passing 0 for both.
    EXPECT_EQ(servicio->NumeroDeDeclaraciones_73K(1), 2);
}

TEST_F(Declaraciones73K, GuardarNuevasYListarEnOrden) {
    // A declarant without declarations gives Null, so a caller must test for it before asking for
    // bounds.
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K(1).EsNull());
    // Stored out of order on purpose: 2016/2, 2015/3, then 2016/2 again. The list must come back
    // by year and quarter, and the two equal periods by ascending key, which gives second, first,
    // third.
    const std::int32_t primera = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2016, 2, "", 5));
    const std::int32_t segunda = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2015, 3, "   "));
    const std::int32_t tercera = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2016, 2, "ES7621000418401234567891"));
    EXPECT_GT(segunda, primera);
    EXPECT_GT(tercera, segunda);

    const Variant lista = servicio->ObtenerDeclaraciones_73K(1);
    // Columns run from 0 to 6 and rows from 1. The seventh column is not filled from the table and
    // stays Empty.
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
    // Omitting the declarant does not mean all of them: declarant 1 has three rows at this point
    // and the answer is still Null.
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K().EsNull());
}

TEST_F(Declaraciones73K, ActualizarCambiaSoloSusColumnas) {
    const std::int32_t clave = servicio->GuardarDeclaracion_73K(Declaracion(0, 1, 2015, 1, "", 2));
    // Two elements differ from the stored row without being meant to reach it: declarant 9 in
    // place of 1, and a machine total of 30 in place of 2.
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
    // The row stays with declarant 1, so declarant 9 still has nothing to list.
    EXPECT_TRUE(servicio->ObtenerDeclaraciones_73K(9).EsNull());

    // A key that no row has (another copy deleted it) is refused, and
    // nothing changes.
    cambio(0) = 777;
    // The same record under a key without a row must not turn into an insert. The count that
    // follows would be 2 if it did.
    EXPECT_EQ(Pruebas::NumeroDeError([&] { servicio->GuardarDeclaracion_73K(cambio); }),
              Comun::Errores::RegistroEliminado);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 1);
}

TEST_F(Declaraciones73K, RegistroMaloFallaAntesDeEscribir) {
    // Holds elements 0 to 5, one short of the record, so reading the machine total runs past the
    // end.
    Variant corto = Variant::Arreglo(0, 5);
    for (int i = 0; i <= 5; ++i) corto(i) = Declaracion(0, 1, 2015, 1)(i);
    // Each record has one defect and its own error number: too few elements, a quarter of 256 (one
    // above the largest byte), a total of 40000 (above the 16-bit limit of 32767), and a word
    // where the declarant's number belongs.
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
        // Stops the test here if nothing was raised, because the next line reads through the
        // result.
        ASSERT_TRUE(error) << numero;
        EXPECT_EQ(error->Number, numero);
    }
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 0);
}

TEST_F(Declaraciones73K, GuardarConMaquinasEscribeLaDeclaracionYSusMaquinasJuntas) {
    // Permits are given out of alphabetical order, so each returned key can be matched to its own
    // row and not to a sorted position. The array is not const: the service writes the new keys
    // into column 0.
    Variant nuevas = FilasMaquinas({{0, "B2"}, {0, "B1"}});
    const std::int32_t clave =
        servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(0, 1, 2015, 1), nuevas, Comun::kMaquinasQuedan);
    const std::string k = std::to_string(clave);
    // The record was built with a machine total of 0, yet 2 is stored: here the total comes from
    // the machines and not from the record.
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_CSCD = " + k + " AND T05_EJERCICIO = 2015 AND T05_TOTMAQ = 2"), 1);
    // Under the declaration stored, each with the key handed back in its row.
    for (const auto& [fila, permiso] : {std::pair{1, "B2"}, {2, "B1"}})
        EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = " + k + " AND T06_NUMPER = '" + permiso +
                         "' AND T06_ALTABAJA = 'A' AND T06_CSMA = " + std::to_string(nuevas(0, fila).CLng())),
                  1)
            << permiso;

    // Stored again: the declaration updated, a machine changed and one added.
    const std::int32_t cambiada = nuevas(0, 1).CLng();
    // The first row reuses the key of B2 and renames it B3; the second adds B4. B1 is not
    // mentioned and must survive, because the choice passed is to keep the machines already held.
    Variant mas = FilasMaquinas({{cambiada, "B3"}, {0, "B4"}});
    EXPECT_EQ(servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(clave, 1, 2015, 2), mas, Comun::kMaquinasQuedan),
              clave);
    EXPECT_EQ(mas(0, 1).CLng(), cambiada);
    // The total counts what the declaration holds after the call, B1, B3 and B4, not the two rows
    // passed in.
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_PERIODO = 2 AND T05_TOTMAQ = 3"), 1);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = " + k + " AND T06_NUMPER IN ('B1', 'B3', 'B4')"), 3);

    // The machines it holds, with no rows: their marks blanked, then all taken away.
    Variant ninguna;
    // An Empty variant is accepted as a list without rows, so the choice for the machines held
    // acts alone.
    servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(clave, 1, 2015, 2), ninguna, Comun::kMaquinasSinMarca);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_ALTABAJA = ' '"), 3);
    servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(clave, 1, 2015, 2), ninguna, Comun::kMaquinasBorradas);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 0);
    // Taking away the last machines brings the stored total down to 0 with them, while the
    // declaration itself remains.
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_TOTMAQ = 0"), 1);
}

// A failure at the second machine: a new declaration is not there, an
// existing one is as it was, with its machines and their marks.
TEST_F(Declaraciones73K, UnFalloEnLaSegundaMaquinaNoDejaNadaEscrito) {
    TresDeclaraciones();
    // Marks are set to 'B' so that a blanked or newly written mark would show. The trigger lets X1
    // in and aborts on X2, so at the failure there is already a machine to undo.
    Sql("UPDATE T06_MAQUINAS_73K SET T06_ALTABAJA = 'B';"
        "CREATE TRIGGER fallo BEFORE INSERT ON T06_MAQUINAS_73K WHEN NEW.T06_NUMPER = 'X2' "
        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
    // Key 0 tries a new declaration, and key 10 goes through the three choices for its machines.
    // Blanking and deleting matter most, as they change rows that existed before the call.
    const std::pair<std::int32_t, Comun::MaquinasGuardadas73K> casos[] = {
        {0, Comun::kMaquinasQuedan},
        {10, Comun::kMaquinasQuedan},
        {10, Comun::kMaquinasSinMarca},
        {10, Comun::kMaquinasBorradas},
    };
    for (const auto& [clave, guardadas] : casos) {
        Variant filas = FilasMaquinas({{0, "X1"}, {0, "X2"}});
        auto error = ErrorDe(
            [&] { servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(clave, 1, 2016, 4), filas, guardadas); });
        ASSERT_TRUE(error) << clave << " " << guardadas;
        EXPECT_EQ(error->Description, "cQVDeclaraciones.GuardarDeclaracionConMaquinas_73K disco lleno");
        // The key given to X1 must not reach the caller either: a row left with it would point to
        // a machine that was rolled back, and the next save would treat it as a change.
        EXPECT_EQ(filas(0, 1).CLng(), 0) << clave << " " << guardadas;
    }
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 3);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_CSCD = 10 AND T05_EJERCICIO = 2015 AND T05_PERIODO = 1 "
                     "AND T05_TOTMAQ = 3"),
              1);
    // Five rows still marked 'B' show two things at once: no mark was blanked and no machine was
    // removed from any of the three declarations.
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_ALTABAJA = 'B'"), 5);

    // A row that cannot be converted, or an unknown choice for the machines
    // held, fails before anything is written.
    Sql("DROP TRIGGER fallo;");
    Variant sinMarca = FilasMaquinas({{0, "X1"}, {0, "X3"}});
    // The bad mark is in the second row, so rows have to be converted before the first one is
    // written.
    sinMarca(3, 2) = Variant::Null();
    Variant buenas = FilasMaquinas({{0, "X1"}});
    // Rows are held by pointer because the call takes them as a modifiable argument and may write
    // keys into them.
    const struct {
        Variant* filas;
        std::int16_t guardadas;
        int numero;
    } malos[] = {{&sinMarca, Comun::kMaquinasQuedan, 94}, {&buenas, 3, 5}};
    for (const auto& malo : malos) {
        auto error = ErrorDe([&] {
            servicio->GuardarDeclaracionConMaquinas_73K(Declaracion(10, 1, 2016, 4), *malo.filas, malo.guardadas);
        });
        ASSERT_TRUE(error) << malo.numero;
        EXPECT_EQ(error->Number, malo.numero);
    }
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_EJERCICIO = 2016"), 0);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 5);
}

TEST_F(Declaraciones73K, BorrarUnaQuitaSusMaquinas) {
    TresDeclaraciones();
    servicio->EliminarDeclaraciones_73K(10);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K WHERE T05_CSCD = 10"), 0);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = 10"), 0);
    // The two left are B4 of declaration 11 and C1 of declaration 20.
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 2);
    // Deleting a key that is already gone passes without an error, and so does the repeated call
    // in the next test.
    servicio->EliminarDeclaraciones_73K(10);
}

TEST_F(Declaraciones73K, BorrarLasDeUnDeclaranteQuitaTodasSusMaquinas) {
    TresDeclaraciones();
    // Removes declarations 10 and 11 with their four machines; declaration 20 and its single
    // machine belong to declarant 2.
    servicio->BorrarDeclaraciones_73K(1);
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 1);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 1);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K WHERE T06_CSCD = 20"), 1);
    servicio->BorrarDeclaraciones_73K(1);
}

TEST_F(Declaraciones73K, FalloAlBorrarLaDeclaracionDejaSusMaquinas) {
    TresDeclaraciones();
    // Blocks the declaration's own row. If its machines were removed before it, that removal has
    // to be undone when the statement aborts.
    Sql("CREATE TRIGGER fallo BEFORE DELETE ON T05_DECLARACIONES_73K BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
    auto una = ErrorDe([&] { servicio->EliminarDeclaraciones_73K(10); });
    ASSERT_TRUE(una);
    EXPECT_EQ(una->Description, "cQVDeclaraciones.EliminarDeclaraciones_73K fallo");
    auto todas = ErrorDe([&] { servicio->BorrarDeclaraciones_73K(1); });
    ASSERT_TRUE(todas);
    // The two deletions report differently: deleting one puts the operation's name before the
    // message, deleting by declarant passes the message on bare.
    EXPECT_EQ(todas->Description, "fallo");
    EXPECT_EQ(Cuenta("T05_DECLARACIONES_73K"), 3);
    EXPECT_EQ(Cuenta("T06_MAQUINAS_73K"), 5);
}

TEST_F(Declaraciones73K, ListaFallidaLlevaLasDosEtiquetas) {
    Sql("DROP TABLE T05_DECLARACIONES_73K;");
    auto error = ErrorDe([&] { servicio->ObtenerDeclaraciones_73K(1); });
    ASSERT_TRUE(error);
    // The outer operation comes first and the inner one second. The test stops after the trailing
    // space because what follows is the database's text.
    EXPECT_EQ(error->Description.rfind("cQVDeclaraciones.ObtenerDeclaraciones_73K cQVT05.ObtenerDeclaraciones ", 0), 0u)
        << error->Description;
}
