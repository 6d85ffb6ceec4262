/*
 * Checks the service that keeps the list of declarations in T02_RelacionDeclaraciones, together
 * with the detail rows in T03_DECLARACIONES that share its key. Tests prepare rows with SQL, call
 * the service and verify the result through its own queries or by counting rows in the tables.
 * Lists come back as arrays indexed by column and then row, with data from row 1, or as Null when
 * there is nothing to list. Several tests force a failure in the middle of a call to show that the
 * two tables change together or not at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "tests/apoyo/ayudas_servidor.h"

using Comun::Variant;
using Pruebas::ErrorDe;
using Pruebas::Registro;

namespace {

class ListaDeclaraciones : public Pruebas::PruebaServicio<Comun::_cQVelDeclaraciones> {
protected:
    // Declarations are written for stored declarants only.
    ListaDeclaraciones() : PruebaServicio("Veldat.cQVelDeclaraciones") {
        // Declarant 7 starts without declarations and is the one used for saves. Declarants 3 and
        // 8 are deliberately not stored and serve for queries that must find nothing.
        Sql("INSERT INTO T01_DECLARANTES (T01_CSDE) VALUES (1), (2), (7);");
    }
    // Declarant 1: four declarations in three quarters, inserted out of order;
    // declarant 2: one declaration.
    void CuatroYUna() {
        // The keys do not follow the order of quarter and permit, so a list sorted by key would be
        // noticed. Permit B1 appears under both declarants in the same quarter, which exposes a
        // query that forgets the declarant.
        Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) "
            "VALUES (1, 1, 2014, 2, 'B3'), (2, 1, 2013, 4, 'B9'), (3, 1, 2014, 2, 'B1'), (4, 1, 2014, 1, 'B2'), "
            "(5, 2, 2014, 2, 'B1');");
    }
};

}  // namespace

TEST_F(ListaDeclaraciones, CuentaPorDeclaranteYPorEjercicioYTrimestre) {
    CuatroYUna();
    struct Caso {
        std::int32_t declarante, ejercicio;
        std::int16_t trimestre;
        std::int32_t cuenta;
    };
    // Only exercise 0 lifts the filter; a quarter of 0 beside a real exercise is compared as it
    // is. For {1, 2014, 2} the rows counted are keys 1 and 3, and for {2, 2014, 2} key 5.
    const Caso casos[] = {
        {1, 0, 0, 4},     // exercise 0: every declaration of the declarant
        {1, 0, 3, 4},     // ... whatever the quarter
        {1, 2014, 2, 2},  //
        {1, 2014, 0, 0},  // an exercise with quarter 0 counts rows stored with quarter 0
        {2, 2014, 2, 1},  //
        {3, 0, 0, 0},     // a declarant without declarations
    };
    for (const auto& c : casos)
        EXPECT_EQ(servicio->NumeroDeclaraciones(c.declarante, c.ejercicio, c.trimestre), c.cuenta)
            << c.declarante << " " << c.ejercicio << " " << c.trimestre;
    // Leaving out exercise and quarter must give the same count as exercise 0.
    EXPECT_EQ(servicio->NumeroDeclaraciones(1), 4);
    EXPECT_TRUE(servicio->TieneDeclaraciones(2));
    EXPECT_FALSE(servicio->TieneDeclaraciones(3));
}

TEST_F(ListaDeclaraciones, ListaOrdenadaConImportesNulosSinDetalle) {
    CuatroYUna();
    // Only key 3 gets a detail, so the list has to keep rows without one; a plain inner join would
    // return a single row.
    Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI, T03_CUOTA, T03_RECARGO, T03_TOTALING) VALUES (3, 100, 20, 120);");
    const Variant lista = servicio->ObtenerRelDeclaraciones(1);
    // The bounds are the last valid indexes: columns 0 to 7 and rows 0 to 4, of which row 0 holds
    // no data.
    ASSERT_EQ(lista.UBound(1), 7);
    ASSERT_EQ(lista.UBound(2), 4);
    // Exercise, quarter, permit: the last row is the latest quarter.
    const std::int32_t claves[] = {2, 4, 3, 1};
    // The expected keys come from 2013/4 B9 (key 2), 2014/1 B2 (key 4), 2014/2 B1 (key 3) and
    // 2014/2 B3 (key 1). Column 7 belongs to the array but comes back Empty.
    for (int fila = 1; fila <= 4; ++fila) {
        EXPECT_EQ(lista(0, fila).CLng(), claves[fila - 1]) << fila;
        EXPECT_TRUE(lista(7, fila).EsEmpty());
    }
    for (int columna = 0; columna <= 7; ++columna) EXPECT_TRUE(lista(columna, 0).EsEmpty());
    EXPECT_EQ(lista(1, 4).CLng(), 2014);
    EXPECT_EQ(lista(2, 4).CLng(), 2);
    EXPECT_EQ(lista(3, 4).CStr(), "B3");
    // The row with its detail carries the amounts; the others Null.
    EXPECT_EQ(lista(4, 3).CLng(), 100);
    EXPECT_EQ(lista(5, 3).CLng(), 20);
    EXPECT_EQ(lista(6, 3).CLng(), 120);
    for (int columna = 4; columna <= 6; ++columna) EXPECT_TRUE(lista(columna, 4).EsNull()) << columna;

    // With no rows the result is Null and not an empty array, so a caller has to test EsNull
    // before asking for bounds.
    EXPECT_TRUE(servicio->ObtenerRelDeclaraciones(3).EsNull());
    EXPECT_TRUE(servicio->ObtenerRelDeclaraciones().EsNull());
}

TEST_F(ListaDeclaraciones, DeclaracionesDeUnPeriodoPorPermiso) {
    CuatroYUna();
    // Columns are key, permit and one left Empty. B1 with key 3 comes before B3 with key 1,
    // because the order is by permit; key 5 is also B1 but belongs to declarant 2.
    const Variant periodo = servicio->CargarDec(1, 2014, 2);
    ASSERT_EQ(periodo.UBound(1), 2);
    ASSERT_EQ(periodo.UBound(2), 2);
    EXPECT_EQ(periodo(1, 1).CStr(), "B1");
    EXPECT_EQ(periodo(0, 1).CLng(), 3);
    EXPECT_EQ(periodo(1, 2).CStr(), "B3");
    EXPECT_TRUE(periodo(2, 1).EsEmpty());
    // Unlike in NumeroDeclaraciones, exercise 0 is no wildcard here and matches nothing.
    EXPECT_TRUE(servicio->CargarDec(1, 0, 0).EsNull());
}

TEST_F(ListaDeclaraciones, InsercionesDanClavesNuevasYCuentanComoDuplicadas) {
    // The fields go by position: declarant, exercise, quarter and permit.
    const Variant registro = Registro({Variant(7), Variant(2015), Variant(std::int16_t{3}), Variant("B12345")});
    EXPECT_FALSE(servicio->DecDuplicadas(7, 2015, 3, "B12345"));
    // This save does not look for duplicates: the same record twice gives two rows with rising
    // keys. A caller that wants to avoid them has to ask DecDuplicadas first.
    const std::int32_t primera = servicio->GuardarDeclaraciones(registro);
    const std::int32_t segunda = servicio->GuardarDeclaraciones(registro);
    EXPECT_GT(segunda, primera);

    struct Caso {
        std::int32_t declarante;
        std::int16_t ejercicio, trimestre;
        const char* permiso;
        bool duplicada;
    };
    // The last case shows that a trailing blank makes a different permit: case is ignored in the
    // comparison, blanks are not.
    const Caso casos[] = {
        {7, 2015, 3, "B12345", true},
        {7, 2015, 3, "b12345", true},   // the permit compares without regard to case
        {8, 2015, 3, "B12345", false},  // another declarant
        {7, 2015, 4, "B12345", false},  // another quarter
        {7, 2015, 3, "B12345 ", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(servicio->DecDuplicadas(c.declarante, c.ejercicio, c.trimestre, c.permiso), c.duplicada)
            << c.declarante << " " << c.trimestre << " '" << c.permiso << "'";
    // Stored as received.
    EXPECT_EQ(servicio->CargarDec(7, 2015, 3)(1, 1).CStr(), "B12345");
}

TEST_F(ListaDeclaraciones, RegistroMaloFallaAntesDeEscribir) {
    struct Caso {
        Variant registro;
        int numero;
    };
    // Each record breaks one conversion, and the number tells which: 9 for a missing field, 13 for
    // a text that is no number, 6 for a value that does not fit and 94 for a Null permit.
    const Caso casos[] = {
        {Registro({Variant(7), Variant(2015), Variant(3)}), 9},                   // shorter than the layout
        {Registro({Variant(7), Variant("x"), Variant(3), Variant("B1")}), 13},    // text in a number
        {Registro({Variant(7), Variant(2015), Variant(256), Variant("B1")}), 6},  // quarter out of a byte
        {Registro({Variant(7), Variant(2015), Variant(3), Variant::Null()}), 94},
    };
    for (const auto& c : casos) {
        auto error = ErrorDe([&] { servicio->GuardarDeclaraciones(c.registro); });
        // The error is dereferenced below, so the test has to stop if none was raised.
        ASSERT_TRUE(error) << c.numero;
        EXPECT_EQ(error->Number, c.numero);
        // rfind with start 0 only matches at the beginning, so this tests for a prefix. The label
        // is the class and method followed by a blank, with the message behind it.
        EXPECT_EQ(error->Description.rfind("cQVelDeclaraciones.GuardarDeclaraciones ", 0), 0u);
    }
    // All four records are converted before the insert, so not even the valid fields of a bad
    // record reach the table.
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones"), 0);
}

TEST_F(ListaDeclaraciones, TrimestreFueraDeUnByteEsDesbordamientoConEtiqueta) {
    // 256 and -1 lie just outside 0 to 255 but fit in the 16-bit parameter, so the range has to be
    // checked inside the service. Each call is wrapped in a function so that one loop can test its
    // error and label.
    const std::pair<const char*, std::function<void()>> llamadas[] = {
        {"cQVelDeclaraciones.NumeroDeclaraciones ", [&] { servicio->NumeroDeclaraciones(1, 2014, 256); }},
        {"cQVelDeclaraciones.DecDuplicadas ", [&] { servicio->DecDuplicadas(1, 2014, 256, "B1"); }},
        {"cQVelDeclaraciones.CargarDec ", [&] { servicio->CargarDec(1, 2014, -1); }},
    };
    for (const auto& [etiqueta, llamada] : llamadas) {
        auto error = ErrorDe(llamada);
        ASSERT_TRUE(error) << etiqueta;
        EXPECT_EQ(error->Number, 6);
        EXPECT_EQ(error->Description.rfind(etiqueta, 0), 0u) << error->Description;
    }
}

TEST_F(ListaDeclaraciones, ConsultaFallidaLlevaLasDosEtiquetas) {
    // Without the detail table the list query itself fails. The labels then read from the outside
    // in: first the service method, then the data class that ran the query.
    Sql("DROP TABLE T03_DECLARACIONES;");
    auto error = ErrorDe([&] { servicio->ObtenerRelDeclaraciones(1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Description.rfind("cQVelDeclaraciones.ObtenerRelDeclaraciones cQVT02.ObtenerRelDeclaraciones ", 0),
              0u)
        << error->Description;
}

TEST_F(ListaDeclaraciones, BorrarQuitaLaFilaDeListaYLaDeDetalle) {
    CuatroYUna();
    // Key 4 gets no detail and key 99 has no list row. After deleting declaration 5 the details 1,
    // 2, 3 and 99 remain, and after deleting declarant 1 only 99.
    Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI) VALUES (1), (2), (3), (5), (99);");
    servicio->EliminarRelDeclaracion(5);
    EXPECT_EQ(servicio->NumeroDeclaraciones(2), 0);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI = 5"), 0);

    // Every declaration of the declarant with its detail; a detail row of no
    // declaration is left alone.
    servicio->BorrarRelDeclaraciones(1);
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones"), 0);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 1);

    // Nothing to delete: no change, no error.
    servicio->EliminarRelDeclaracion(1234);
    servicio->BorrarRelDeclaraciones(1);
}

TEST_F(ListaDeclaraciones, FalloAlBorrarElDetalleDejaLaDeclaracionEntera) {
    CuatroYUna();
    // RAISE(ABORT) undoes just the statement that fired the trigger, not earlier ones of the same
    // transaction. If the list row had been deleted first, only a rollback by the service would
    // bring it back.
    Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI) VALUES (1);"
        "CREATE TRIGGER fallo BEFORE DELETE ON T03_DECLARACIONES BEGIN SELECT RAISE(ABORT, 'fallo'); END;");
    auto error = ErrorDe([&] { servicio->EliminarRelDeclaracion(1); });
    ASSERT_TRUE(error);
    // The label is that of the detail class, where the delete fails; the list service adds none of
    // its own here.
    EXPECT_EQ(error->Description, "cQVDeclaraciones.EliminarDeclaraciones fallo");
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones WHERE T02_CSCI = 1"), 1);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI = 1"), 1);
    // The database was left closed and usable.
    EXPECT_EQ(servicio->NumeroDeclaraciones(1), 4);
}

namespace {

// Only the permit varies, so whether two headers count as the same declaration depends on it
// alone.
Variant Cabecera(const char* permiso) {
    return Registro({Variant(7), Variant(2015), Variant(std::int16_t{3}), Variant(permiso)});
}

// A detail record with a key of its own, which the whole save does not use.
Variant DetalleCompleto(std::int32_t cuota) {
    // Nineteen fields by position. The registration number has blanks around it to show that it is
    // trimmed, and the total follows the quota: 100 gives 100 + 50 = 150.
    return Registro({Variant(999), Variant(" R1 "), Variant("MODELO"), Variant(std::int16_t{2}), Variant(""),
                     Variant(20140105), Variant(""), Variant("BAR"), Variant(""), Variant(0), Variant(""), Variant(""),
                     Variant(0), Variant(""), Variant(1), Variant(2), Variant(cuota), Variant(50), Variant(cuota + 50)});
}

}  // namespace

TEST_F(ListaDeclaraciones, GuardarCompletaEscribeLaFilaDeListaYSuDetalle) {
    const std::int32_t clave = servicio->GuardarDeclaracionCompleta(Cabecera("BS0001"), DetalleCompleto(100));
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones WHERE T02_CSCI = " + std::to_string(clave) +
                     " AND T02_CSDE = 7 AND T02_EJERCICIO = 2015 AND T02_PERIODO = 3 AND T02_NUMPER = 'BS0001'"),
              1);
    // The detail is stored under the key of the new list row and not under its own 999, which is
    // what ties the two tables together.
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI = " + std::to_string(clave) +
                     " AND T03_NUMREG = 'R1' AND T03_CUOTA = 100 AND T03_TOTALING = 150"),
              1);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 1);
}

TEST_F(ListaDeclaraciones, UnFalloEntreLasDosEscriturasNoDejaNinguna) {
    // This first save succeeds and accounts for the one row in each table that the later counts
    // expect.
    servicio->GuardarDeclaracionCompleta(Cabecera("BS0001"), DetalleCompleto(100));
    // The trigger lets the list row be written and stops the detail, so a list row left over would
    // raise the first count to 2.
    Sql("CREATE TRIGGER fallo BEFORE INSERT ON T03_DECLARACIONES BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
    auto error = ErrorDe([&] { servicio->GuardarDeclaracionCompleta(Cabecera("BS0002"), DetalleCompleto(100)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Description, "cQVelDeclaraciones.GuardarDeclaracionCompleta disco lleno");
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones"), 1);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES"), 1);

    // A record that cannot be converted fails before anything is written.
    Sql("DROP TRIGGER fallo;");
    // Two fields instead of nineteen: the detail is too short to convert, so the valid header must
    // not be saved either.
    Variant corto = Registro({Variant(0), Variant("R1")});
    error = ErrorDe([&] { servicio->GuardarDeclaracionCompleta(Cabecera("BS0002"), corto); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, 9);
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones"), 1);
}

TEST_F(ListaDeclaraciones, UnaFilaDeListaSinDetalleSeCompletaYNoCuentaComoDuplicada) {
    // The new-declaration panel's row, left without its detail when the editor never saved.
    const std::int32_t huerfana = servicio->GuardarDeclaraciones(Cabecera("BS0001"));
    // DecDuplicadas sees the list row by itself, while the variants with detail also demand a row
    // in T03_DECLARACIONES. That lets the user enter again a declaration that was never completed.
    EXPECT_TRUE(servicio->DecDuplicadas(7, 2015, 3, "BS0001"));
    EXPECT_FALSE(servicio->DecDuplicadasConDetalle(7, 2015, 3, "BS0001"));
    EXPECT_TRUE(servicio->CargarDecConDetalle(7, 2015, 3).EsNull());

    // The permit matches without regard to case, so the save takes over the orphan row and returns
    // its key instead of adding a second row.
    EXPECT_EQ(servicio->GuardarDeclaracionCompleta(Cabecera("bs0001"), DetalleCompleto(100)), huerfana);
    EXPECT_EQ(Cuenta("T02_RelacionDeclaraciones"), 1);
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CSCI = " + std::to_string(huerfana)), 1);
    EXPECT_TRUE(servicio->DecDuplicadasConDetalle(7, 2015, 3, "BS0001"));
    EXPECT_FALSE(servicio->DecDuplicadasConDetalle(8, 2015, 3, "BS0001"));
    EXPECT_FALSE(servicio->DecDuplicadasConDetalle(7, 2015, 4, "BS0001"));
    ASSERT_FALSE(servicio->CargarDecConDetalle(7, 2015, 3).EsNull());
    EXPECT_EQ(servicio->CargarDecConDetalle(7, 2015, 3)(0, 1).CLng(), huerfana);

    // A declaration with its detail is never written over: the server adds a new one.
    EXPECT_GT(servicio->GuardarDeclaracionCompleta(Cabecera("BS0001"), DetalleCompleto(200)), huerfana);
    // The quota of 100 from the earlier save is still there, so the one of 200 went into a row of
    // its own.
    EXPECT_EQ(Cuenta("T03_DECLARACIONES WHERE T03_CUOTA = 100"), 1);
}

TEST_F(ListaDeclaraciones, LasFuentesDeUnTrimestreNuevoSonLasQueTienenDetalle) {
    CuatroYUna();
    // Key 3 (B1) left without its detail; B3 and another declarant's B1 have theirs.
    Sql("INSERT INTO T03_DECLARACIONES (T03_CSCI) VALUES (1), (2), (4), (5);");
    // Key 3 is dropped for lack of detail, although key 5 has the same permit with one: details
    // are matched by key and not by permit. Key 1 is what remains.
    const Variant periodo = servicio->CargarDecConDetalle(1, 2014, 2);
    ASSERT_EQ(periodo.UBound(1), 2);
    ASSERT_EQ(periodo.UBound(2), 1);
    EXPECT_EQ(periodo(0, 1).CLng(), 1);
    EXPECT_EQ(periodo(1, 1).CStr(), "B3");
    EXPECT_TRUE(periodo(2, 1).EsEmpty());
    // The batch print still lists both.
    EXPECT_EQ(servicio->CargarDec(1, 2014, 2).UBound(2), 2);
    EXPECT_TRUE(servicio->CargarDecConDetalle(1, 2013, 3).EsNull());
}
