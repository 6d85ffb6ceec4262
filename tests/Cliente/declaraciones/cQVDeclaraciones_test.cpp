/*
 * Checks how a declaration gets its amounts, is prepared, saved, read back and validated. The
 * rates of its quarter go into the fields ending in TASAS, and InicializarDatos then either copies
 * them into a new declaration or keeps the amounts already stored. Modo steers this: 2 for a
 * declaration whose detail row is still to be inserted, 0 once it is stored. The tests share the
 * globals gDeclaraciones and gNuevaDec, the latter giving the quarter of a new declaration, so
 * both must be filled before InicializarDatos runs.
 */
#include "Cliente/declaraciones/cQVDeclaraciones.h"

#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "tests/apoyo/errores.h"

namespace {

using Pruebas::Pares;

// A local name for the shared fixture, which the parameterised fixtures below extend with their
// case type.
class Declaraciones : public Pruebas::PruebaDeclaraciones {};

// The delivered B rate (90000 a quarter from 2010) and two later rows.
struct CasoTasa {
    std::int16_t ejercicio;
    std::int16_t periodo;
    // The fee expected for the quarter above, not one to be stored.
    std::int32_t cuota;
};

class TasasAplicables : public Declaraciones, public ::testing::WithParamInterface<CasoTasa> {};

TEST_P(TasasAplicables, LaUltimaFilaNoPosteriorAlTrimestre) {
    Tasa("B", 2020, 3, 100000, 500);
    Tasa("B", 2022, 1, 110000, 0);
    // For 2021/4 this is the latest row of all, so a search that ignored the type would return
    // 999999 instead of 100000.
    Tasa("C", 2021, 1, 999999, 0);
    cQVDeclaraciones d;
    d.CargarTasas("B", GetParam().ejercicio, GetParam().periodo);
    EXPECT_EQ(d.CuotaTASAS, GetParam().cuota);
    // The yearly amount is four quarterly fees, such as 400000 for 100000.
    EXPECT_EQ(d.TanualTASAS, GetParam().cuota == 90000 ? 360000 : GetParam().cuota * 4);
    EXPECT_EQ(d.TotalIngTASAS, d.CuotaTASAS + d.RecargoTASAS);
}

// The cases lie on both sides of each change: 2020/2 is just before a row, 2020/3 is on it, 2021/4
// is the last quarter before the next, and 2026/4 is well past the last row.
INSTANTIATE_TEST_SUITE_P(Tabla, TasasAplicables,
                         ::testing::Values(CasoTasa{2010, 1, 90000}, CasoTasa{2020, 2, 90000},
                                           CasoTasa{2020, 3, 100000}, CasoTasa{2021, 4, 100000},
                                           CasoTasa{2022, 1, 110000}, CasoTasa{2026, 4, 110000}));

TEST_F(Declaraciones, SinTasaAnteriorFallaYNoTocaNada) {
    // 7 is a marker no rate would give; finding it afterwards shows that the failed search left
    // the object alone.
    gDeclaraciones().CuotaTASAS = 7;
    EXPECT_NE(Pruebas::NumeroDeError([] { gDeclaraciones().CargarTasas("B", 2009, 4); }), 0);
    EXPECT_EQ(gDeclaraciones().CuotaTASAS, 7);
}

TEST_F(Declaraciones, UnaNuevaEmpiezaConUnPuestoYLosImportesDeSuTrimestre) {
    // The row starts a quarter before the one declared, 2024/3, and still applies to it.
    Tasa("B", 2024, 2, 100000, 2500);
    gNuevaDec().Ejercicio = 2024;
    gNuevaDec().Periodo = 3;
    cQVDeclaraciones& d = gDeclaraciones();
    // Leftovers of an earlier declaration, which the preparation must clear.
    d.NUMPER = "BS0001";
    d.NOMMOD = "VIEJO";
    d.Modo = 2;
    d.InicializarDatos();
    EXPECT_EQ(d.PUESTOS, 1);
    EXPECT_EQ(d.FECPER, 0);
    EXPECT_TRUE(d.NUMPER.isEmpty());
    EXPECT_TRUE(d.NOMMOD.isEmpty());
    EXPECT_EQ(d.Cuota, 100000);
    EXPECT_EQ(d.Recargo, 2500);
    EXPECT_EQ(d.TotalIng, d.TotalIngTASAS);
    EXPECT_EQ(d.Tanual, 400000);
    EXPECT_EQ(d.Modo, 2);
}

TEST_F(Declaraciones, UnaExistenteConservaSusImportesAunqueCambienLasTasas) {
    const std::int32_t clave = Declaracion(2024, 1, "BS0001", 3, 21045, 0);
    // The rate changes after the declaration was stored with 21045. The stored fee stays in Cuota,
    // while CuotaTASAS takes the new 120000.
    Tasa("B", 2024, 1, 120000, 0);
    cQVDeclaraciones& d = gDeclaraciones();
    d.CSCI = clave;
    d.Ejercicio = 2024;
    d.Periodo = 1;
    d.NUMPER = "BS0001";
    d.InicializarDatos();
    EXPECT_EQ(d.Modo, 0);
    EXPECT_EQ(d.PUESTOS, 3);
    EXPECT_EQ(d.Cuota, 21045);
    EXPECT_EQ(d.TotalIng, 21045);
    EXPECT_EQ(d.CuotaTASAS, 120000);
    EXPECT_EQ(d.NOMMOD, "MODELO");
    EXPECT_EQ(d.NUMPER, "BS0001");
}

TEST_F(Declaraciones, UnaRelacionSinDetalleSePreparaComoNuevaDeSuTrimestre) {
    // Relacion stores the declaration without its detail row, so there are no amounts to read
    // back.
    const std::int32_t clave = Relacion(2023, 4, "BG0002");
    gNuevaDec().Ejercicio = 2011;  // not this declaration's quarter
    cQVDeclaraciones& d = gDeclaraciones();
    d.CSCI = clave;
    d.Ejercicio = 2023;
    d.Periodo = 4;
    d.NUMPER = "BG0002";
    d.InicializarDatos();
    // The missing detail turns the mode to 2, but the key and the permit are kept, so the later
    // save completes this declaration.
    EXPECT_EQ(d.Modo, 2);
    EXPECT_EQ(d.CSCI, clave);
    EXPECT_EQ(d.NUMPER, "BG0002");
    EXPECT_EQ(d.PUESTOS, 1);
    EXPECT_EQ(d.Cuota, 90000);
    // Its first save inserts the detail row.
    d.FECPER = 20230301;
    d.GuardarDeclaracion();
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 1);
    EXPECT_EQ(d.Modo, 0);
}

TEST_F(Declaraciones, GuardarNuevaInsertaYLaSiguienteActualizaLaMismaFila) {
    const std::int32_t clave = Relacion(2024, 1, "BS0001");
    cQVDeclaraciones& d = gDeclaraciones();
    d.CSCI = clave;
    d.Modo = 2;
    gNuevaDec().Ejercicio = 2024;
    gNuevaDec().Periodo = 1;
    d.InicializarDatos();
    d.NUMREG = "R1";
    d.FECPER = 20240110;
    d.PUESTOS = 3;
    // This has to follow InicializarDatos, which sets one position and the quarter's fee. From
    // 90000, three positions give the 207000 read back below, not three times the fee.
    d.AplicarPuestos(d.PUESTOS);
    d.GuardarDeclaracion();
    // Back at 0, the next save updates the row; left at 2 it would be taken for a new one.
    EXPECT_EQ(d.Modo, 0);
    d.NOMMOD = "OTRO";
    d.Modificado = true;
    d.GuardarDeclaracion();
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 1);

    // A second object that knows only the key proves that the values come from the database and
    // not from memory.
    cQVDeclaraciones leida;
    leida.CSCI = clave;
    leida.CargarDeclaracion();
    EXPECT_EQ(leida.NOMMOD, "OTRO");
    EXPECT_EQ(leida.NUMREG, "R1");
    EXPECT_EQ(leida.PUESTOS, 3);
    EXPECT_EQ(leida.FECPER, 20240110);
    EXPECT_EQ(leida.Cuota, 207000);
}

TEST_F(Declaraciones, CargarSinDetalleFalla) {
    gDeclaraciones().CSCI = Relacion(2024, 1, "BS0001");
    EXPECT_NE(Pruebas::NumeroDeError([] { gDeclaraciones().CargarDeclaracion(); }), 0);
}

struct CasoFecha {
    std::int32_t fecha;
    bool valida;
};

class ValidarFecha : public Declaraciones, public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(ValidarFecha, SoloFaltaLaFechaDePermiso) {
    // A standing reply for the error list, so that it can be shown without anyone there to close
    // it.
    GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
    gDeclaraciones().FECPER = GetParam().fecha;
    EXPECT_EQ(gDeclaraciones().ValidarDatos(true), GetParam().valida);
    if (GetParam().valida) {
        EXPECT_TRUE(GeneralQV::PuntosModales::Preguntas("frmQVListaErrores").isEmpty());
    } else {
        EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), (std::vector<std::pair<int, int>>{{1, 14}}));
        EXPECT_EQ(GeneralQV::PuntosModales::Preguntas("frmQVListaErrores").size(), 1);
    }
}

// 0 and -1 count as no date. 1 is accepted although it is no calendar date: the check only asks
// whether a date was given.
INSTANTIATE_TEST_SUITE_P(Tabla, ValidarFecha,
                         ::testing::Values(CasoFecha{0, false}, CasoFecha{-1, false}, CasoFecha{20240101, true},
                                           CasoFecha{1, true}));

TEST_F(Declaraciones, SinMostrarLaListaNoSeAbre) {
    GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
    // The verdict is still false; the argument only decides whether the error list is shown.
    EXPECT_FALSE(gDeclaraciones().ValidarDatos(false));
    EXPECT_TRUE(GeneralQV::PuntosModales::Preguntas("frmQVListaErrores").isEmpty());
}

}  // namespace
