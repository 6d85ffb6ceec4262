/*
 * Checks the header of a new declaration, from the proposed quarter to the stored row. Sugerencia
 * derives year and quarter from the last listed declaration, AvisoLimites words the notice for a
 * period outside the limits, ValidarDatos gathers the errors and GuardarDeclaracion inserts the
 * row and returns its key. They work on the Ejercicio, Periodo and Permiso held by the shared
 * gNuevaDec(), so a test sets these before the call.
 */
#include "Cliente/declarantes/cQVNuevaDec.h"

#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"

namespace {

using Comun::Variant;
using Pruebas::Pares;
using ParesEsperados = std::vector<std::pair<int, int>>;

class NuevaDec : public Pruebas::PruebaDeclaraciones {};

// A declaration list whose last row is that year and quarter.
Variant Lista(int ejercicio, int periodo) {
    // Column 1 is the year and column 2 the quarter; row 0 stays unused. Row 1 holds 2010/1 as a
    // decoy, so a proposal taken from the first row would come out as 2010/2.
    Variant lista = Variant::Arreglo(0, 7, 0, 2);
    lista(1, 1) = std::int32_t{2010};
    lista(2, 1) = std::int16_t{1};
    // The year is text here but a number in row 1, so the reader has to convert it.
    lista(1, 2) = std::to_string(ejercicio);
    lista(2, 2) = static_cast<std::int16_t>(periodo);
    return lista;
}

struct CasoSugerencia {
    int ejercicio;
    int periodo;
    int propuestoEjercicio;
    int propuestoPeriodo;
};

class Sugerencia : public NuevaDec, public ::testing::WithParamInterface<CasoSugerencia> {};

// Quarter 4 rolls over: 2020/4 proposes 2021/1. From 2026/4 the next would be 2027/1, past the
// last year, so both fields become 0.
TEST_P(Sugerencia, ElTrimestreSiguienteDentroDeLosLimites) {
    // Values no case expects, so a call that left the fields alone would fail, also where 0/0 is
    // expected.
    gNuevaDec().Ejercicio = 1999;
    gNuevaDec().Periodo = 3;
    gNuevaDec().Permiso = "BS1234";
    gNuevaDec().Sugerencia(Lista(GetParam().ejercicio, GetParam().periodo));
    EXPECT_EQ(gNuevaDec().Ejercicio, GetParam().propuestoEjercicio);
    EXPECT_EQ(gNuevaDec().Periodo, GetParam().propuestoPeriodo);
    EXPECT_EQ(gNuevaDec().Permiso, "BS1234");
}

// Accepted years 2010 to 2026, last quarter 2 (the proposal ignores it).
INSTANTIATE_TEST_SUITE_P(Tabla, Sugerencia,
                         ::testing::Values(CasoSugerencia{2020, 2, 2020, 3}, CasoSugerencia{2020, 4, 2021, 1},
                                           CasoSugerencia{2026, 4, 0, 0}, CasoSugerencia{2026, 2, 2026, 3},
                                           CasoSugerencia{2009, 1, 0, 0}, CasoSugerencia{2027, 1, 0, 0},
                                           CasoSugerencia{2010, 1, 2010, 2}));

// Unlike a last row outside the limits, which zeroes the fields, a Null list leaves them as they
// were.
TEST_F(NuevaDec, SinDeclaracionesLaPropuestaNoCambia) {
    gNuevaDec().Ejercicio = 2015;
    gNuevaDec().Periodo = 2;
    gNuevaDec().Sugerencia(Variant::Null());
    EXPECT_EQ(gNuevaDec().Ejercicio, 2015);
    EXPECT_EQ(gNuevaDec().Periodo, 2);
}

// The second character depends on the first: S passes after B but not after C, and a digit the
// other way round. A lone letter passes too, so a permit still being typed is not refused.
TEST(FormatoPermiso, LetraDeTipoYSegundoCaracter) {
    for (const char* bueno : {"B", "C", "C51234", "BH0001", "BS1234", "BG", "C0"})
        EXPECT_TRUE(cQVNuevaDec::validarFormatoPermiso(bueno)) << bueno;
    for (const char* malo : {"", "b", "bs1234", "BX1234", "B12345", "CS1234", "A12345", " B"})
        EXPECT_FALSE(cQVNuevaDec::validarFormatoPermiso(malo)) << malo;
}

struct CasoCabecera {
    int ejercicio;
    int periodo;
    const char* permiso;
    ParesEsperados errores;
};

class ValidarCabecera : public NuevaDec, public ::testing::WithParamInterface<CasoCabecera> {};

TEST_P(ValidarCabecera, TodasLasReglasALaVez) {
    // The stored row that the duplicate rule is measured against.
    Declaracion(2024, 1, "BS0001");
    GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
    gNuevaDec().Ejercicio = static_cast<std::int16_t>(GetParam().ejercicio);
    gNuevaDec().Periodo = static_cast<std::int16_t>(GetParam().periodo);
    gNuevaDec().Permiso = GetParam().permiso;
    EXPECT_EQ(gNuevaDec().ValidarDatos(), GetParam().errores.empty());
    // The order of the pairs counts. The empty header yields five errors, {4, 22} twice, so
    // checking goes on after a failure and repeats are kept.
    EXPECT_EQ(Pares(gNuevaDec().ErroresValidacion()), GetParam().errores);
    // One dialog shows the whole list, however many errors there are; a valid header opens none.
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas("frmQVListaErrores").size(), GetParam().errores.empty() ? 0 : 1);
}

// The first two cases change one part of the stored key, the quarter or the permit, and pass: a
// duplicate needs year, quarter and permit to match. The last three use the free quarter 2024/3 to
// isolate the permit error; "B" fails here though validarFormatoPermiso accepts it.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ValidarCabecera,
    ::testing::Values(CasoCabecera{2024, 2, "BS0001", {}}, CasoCabecera{2024, 1, "BS0002", {}},
                      CasoCabecera{2024, 1, "BS0001", {{5, 13}}},
                      CasoCabecera{2024, 1, "bs0001", {{5, 13}, {4, 22}}},  // the look-up ignores case
                      CasoCabecera{0, 0, "", {{1, 11}, {2, 12}, {3, 15}, {4, 22}, {4, 22}}},
                      CasoCabecera{2024, 3, "B", {{4, 22}}}, CasoCabecera{2024, 3, "B12345", {{4, 22}}},
                      CasoCabecera{2024, 3, "BS12", {{4, 22}}}));

TEST_F(NuevaDec, GuardarInsertaLaRelacionYDevuelveSuClave) {
    gNuevaDec().Ejercicio = 2024;
    gNuevaDec().Periodo = 2;
    gNuevaDec().Permiso = "BS1234";
    const std::int32_t clave = gNuevaDec().GuardarDeclaracion();
    // The table holds one row, so the highest key is the one just inserted.
    EXPECT_EQ(clave, Consulta("SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones")[0].CLng());
    EXPECT_EQ(Consulta("SELECT T02_NUMPER FROM T02_RelacionDeclaraciones")[0].CStr(), "BS1234");
    EXPECT_EQ(gNuevaDec().Ejercicio, 2024);
}

struct CasoLimites {
    int ejercicio;
    int periodo;
    // Empty when the period is accepted.
    const char* aviso;
};

class Limites : public NuevaDec, public ::testing::WithParamInterface<CasoLimites> {};

// The quarter limit binds in the last year alone: 2024/4 passes, 2026/3 does not. Year 0 gives no
// notice here; ValidarDatos is what rejects it.
TEST_P(Limites, LaCabeceraEnteraDentroDeLosAniosAceptados) {
    gNuevaDec().Ejercicio = static_cast<std::int16_t>(GetParam().ejercicio);
    gNuevaDec().Periodo = static_cast<std::int16_t>(GetParam().periodo);
    EXPECT_EQ(gNuevaDec().AvisoLimites(), QString::fromUtf8(GetParam().aviso));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Limites,
    ::testing::Values(CasoLimites{2024, 4, ""}, CasoLimites{2026, 2, ""}, CasoLimites{0, 3, ""},
                      CasoLimites{2026, 3, "El periodo máximo pare este año es el 2º Trimestre"},
                      CasoLimites{2027, 1, "El ejercicio debe ser igual o anterior al año 2026"},
                      CasoLimites{201, 1, "El ejercicio debe ser igual o superior al año 2010"}));

TEST_F(NuevaDec, AvisosEnEuskera) {
    gFecha().IDI("E");
    EXPECT_EQ(cQVNuevaDec::AvisoEjercicioPosterior(), "Ekitaldia 2026 urtea baino lehenagokoa izan behar da");
    EXPECT_EQ(cQVNuevaDec::AvisoEjercicioAnterior(), "Ekitaldia 2010 urtea baino beranduagokoa izan behar da");
    EXPECT_EQ(cQVNuevaDec::AvisoPeriodoPosterior(), "Urte honetarako gehieneko zergaldia hau da: 2. hiruhilekoa");
}

TEST_F(NuevaDec, ElPeriodoPorNombre) {
    gNuevaDec().ObtPeriodo("3º trimestre");
    EXPECT_EQ(gNuevaDec().Periodo, 3);
    gNuevaDec().ObtPeriodo("otro");
    // An unknown name resets the quarter to 0 instead of keeping the earlier 3.
    EXPECT_EQ(gNuevaDec().Periodo, 0);
}

}  // namespace
