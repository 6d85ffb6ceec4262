/*
 * Drives the census object behind gCenso() directly, with no window, against rows the fixture
 * writes straight into the test database. Each test follows the object's own order: set Modo (2
 * for a new record, 0 to load the one named in NUMPER), call InicializarDatos, change fields, then
 * validate or save. Results are read back from the object's buffers, from the shared error buffer
 * or by SQL. The last test computes the theoretical census from declarations instead of stored
 * census rows.
 */
#include <gtest/gtest.h>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Comun/error_ejecucion.h"
#include "tests/Cliente/censo/censo_prueba.h"

namespace Pruebas {
namespace {

using Pares_ = std::vector<std::pair<int, int>>;

struct CasoValidacion {
    const char* nombre;
    QString permiso;
    std::int32_t fecha;
    QString tipoDeclarante;
    // Compared whole and in order, repeats included: an empty permit must give {4, 22} twice. An
    // empty list means the record must pass.
    Pares_ esperados;
};

class ValidacionCenso : public PruebaCenso, public ::testing::WithParamInterface<CasoValidacion> {};

TEST_P(ValidacionCenso, AnotaCadaReglaQueFalla) {
    const CasoValidacion& caso = GetParam();
    // The census already holds BS0001.
    Censo(1, "BS0001");
    // Changes only the declarant held in memory; the row SetUp stored keeps type B.
    Actual(1, caso.tipoDeclarante);
    gCenso().Modo = 2;
    // Must come before the fields are set, since with Modo 2 it clears the permit and the date.
    gCenso().InicializarDatos();
    gCenso().NUMPER = caso.permiso;
    gCenso().FECPER = caso.fecha;
    // False as the argument fills the error buffer without showing the list.
    EXPECT_EQ(gCenso().ValidarDatos(false), caso.esperados.empty());
    EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), caso.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, ValidacionCenso,
    ::testing::Values(
        CasoValidacion{"VacioSinFecha", "", 0, "B", {{2, 18}, {3, 19}, {4, 22}, {4, 22}, {5, 14}}},
        CasoValidacion{"SoloLaLetra", "B", 20230101, "B", {{1, 15}, {4, 22}}},
        CasoValidacion{"TipoDeOtroDeclarante", "BS1234", 20230101, "C", {{3, 19}}},
        CasoValidacion{"ConOInicial", "OB1234", 20230101, "B", {{3, 19}, {4, 22}}},
        CasoValidacion{"SegundaLetraMala", "BX1234", 20230101, "B", {{4, 22}}},
        CasoValidacion{"Corto", "BS123", 20230101, "B", {{4, 22}}},
        CasoValidacion{"FechaInvalidaPasa", "BH1234", -1, "B", {}},
        CasoValidacion{"TipoC", "C12345", 20230101, "C", {}},
        CasoValidacion{"NuevoRepetido", "BS0001", 20230101, "B", {{6, 20}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PruebaCenso, RenombrarSobreOtroPermisoDelCensoEsCodigo20YNoSeEscribe) {
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    gCenso().Modo = 0;
    // With Modo 0 the permit is the search key, so it has to be set before InicializarDatos.
    gCenso().NUMPER = QStringLiteral("BS0001");
    gCenso().InicializarDatos();
    // The record loaded is still BS0001; only the field changes, which makes this a rename onto an
    // existing permit.
    gCenso().NUMPER = QStringLiteral("BS0002");
    EXPECT_FALSE(gCenso().ValidarDatos(false));
    EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), (Pares_{{6, 20}}));
    EXPECT_EQ(Permisos(1), (std::vector<std::string>{"BS0001", "BS0002"}));

    // Its own permit is no repetition.
    gCenso().NUMPER = QStringLiteral("BS0001");
    EXPECT_TRUE(gCenso().ValidarDatos(false));
}

TEST_F(PruebaCenso, LaListaDeErroresSeMuestraSoloCuandoSePide) {
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("frmQVListaErrores"), {});
    gCenso().Modo = 2;
    gCenso().InicializarDatos();
    // An untouched new record has no permit and no date, so it fails both times; only the argument
    // differs between the two calls.
    EXPECT_FALSE(gCenso().ValidarDatos(false));
    EXPECT_TRUE(GeneralQV::PuntosModales::Preguntas(QStringLiteral("frmQVListaErrores")).isEmpty());
    EXPECT_FALSE(gCenso().ValidarDatos(true));
    EXPECT_EQ(GeneralQV::PuntosModales::Preguntas(QStringLiteral("frmQVListaErrores")).size(), 1);
}

TEST_F(PruebaCenso, UnRegistroNuevoEmpiezaConUnPuestoSinFechaYSinModificar) {
    // Leftovers from an earlier edit, so that the values checked below can only come from
    // InicializarDatos.
    gCenso().NUMPER = QStringLiteral("BS9999");
    gCenso().FECPER = 20200101;
    gCenso().Modificado = true;
    gCenso().Modo = 2;
    gCenso().InicializarDatos();
    EXPECT_TRUE(gCenso().NUMPER.isEmpty());
    EXPECT_EQ(gCenso().NUMPUE, 1);
    EXPECT_EQ(gCenso().FECPER, 0);
    EXPECT_FALSE(gCenso().Modificado);
}

TEST_F(PruebaCenso, GuardarUnNuevoLoInsertaYPasaAModoCero) {
    gCenso().Modo = 2;
    gCenso().InicializarDatos();
    gCenso().NUMPER = QStringLiteral("BS1234");
    // The Ñ checks that text outside ASCII reaches the database and comes back unchanged.
    gCenso().NOMMOD = QStringLiteral("MODELO Ñ");
    gCenso().FECPER = 20240229;
    gCenso().NUMPUE = 4;
    gCenso().Modificado = true;
    gCenso().GuardarRegCenso();
    EXPECT_EQ(gCenso().Modo, 0);
    EXPECT_FALSE(gCenso().Modificado);
    // Joining the columns checks three values at once, the date as the number yyyymmdd.
    EXPECT_EQ(Consulta("SELECT T04_NOMMOD || '/' || T04_NUMPUE || '/' || T04_FECPER FROM T04_CENSO "
                       "WHERE T04_CSDE = 1 AND T04_NUMPER = 'BS1234'")[0]
                  .CStr(),
              "MODELO Ñ/4/20240229");
}

TEST_F(PruebaCenso, GuardarUnRenombradoSustituyeLaFilaDelPermisoCargado) {
    Censo(1, "BS0001", "VIEJO");
    gCenso().Modo = 0;
    gCenso().NUMPER = QStringLiteral("BS0001");
    gCenso().InicializarDatos();
    EXPECT_EQ(gCenso().NOMMOD, QStringLiteral("VIEJO"));
    // The 3 and the 20230115 are the fixed values that the fixture's Censo writes in each row.
    EXPECT_EQ(gCenso().NUMPUE, 3);
    EXPECT_EQ(gCenso().FECPER, 20230115);
    gCenso().NUMPER = QStringLiteral("BS0009");
    gCenso().GuardarRegCenso();
    // Exactly one row: the save neither leaves BS0001 behind nor adds BS0009 beside it.
    EXPECT_EQ(Permisos(1), std::vector<std::string>{"BS0009"});
}

TEST_F(PruebaCenso, UnaClaveDeDeclaranteMayorQue32767AlcanzaSuCenso) {
    // 32767 is the largest signed 16-bit value; 40000 cut to 16 bits would become -25536 and match
    // no census row.
    Actual(Declarante(40000, "B"));
    Censo(40000, "BS0001", "GRANDE");
    gCenso().Modo = 0;
    gCenso().NUMPER = QStringLiteral("BS0001");
    gCenso().InicializarDatos();
    EXPECT_EQ(gCenso().CSDE, 40000);
    EXPECT_EQ(gCenso().NOMMOD, QStringLiteral("GRANDE"));
    gCenso().GuardarRegCenso();
    EXPECT_EQ(Permisos(40000), std::vector<std::string>{"BS0001"});
}

TEST_F(PruebaCenso, AbrirUnRegistroOlvidaLaEdicionAbandonada) {
    Censo(1, "BS0001");
    gCenso().Modificado = true;
    gCenso().Modo = 0;
    gCenso().NUMPER = QStringLiteral("BS0001");
    gCenso().InicializarDatos();
    EXPECT_FALSE(gCenso().Modificado);
}

TEST_F(PruebaCenso, AbrirUnRegistroQueYaNoExisteEsUnError) {
    gCenso().Modo = 0;
    gCenso().NUMPER = QStringLiteral("BS0404");
    try {
        gCenso().InicializarDatos();
        FAIL() << "no error";
    } catch (const Comun::ErrorEjecucion& error) {
        // rfind with position 0 tests only the start: the description must open with the method's
        // name and a line break.
        EXPECT_EQ(error.Description.rfind("cQVCenso.InicializarDatos\n", 0), 0u) << error.Description;
    }
}

TEST_F(PruebaCenso, ListaCuentaYBorradoDelDeclaranteActual) {
    gCenso().RellenarCenso();
    // No rows gives Null, not an empty array, so bounds may be asked for only after that check.
    EXPECT_TRUE(gCenso().BufferCenso.EsNull());
    EXPECT_EQ(gCenso().NumeroDeRegCenso(), 0);

    // Not the current declarant, so its row must stay out of the list, the count and the delete.
    Declarante(2, "B");
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    Censo(2, "BS0003");
    gCenso().RellenarCenso();
    ASSERT_TRUE(gCenso().BufferCenso.EsArreglo());
    // The last index equals the row count here, 2 for two rows, unlike the theoretical census,
    // where three rows end at 2.
    EXPECT_EQ(gCenso().BufferCenso.UBound(2), 2);
    EXPECT_EQ(gCenso().NumeroDeRegCenso(), 2);

    gCenso().EliminarRegCenso(QStringLiteral("BS0001"));
    EXPECT_EQ(Permisos(1), std::vector<std::string>{"BS0002"});
    EXPECT_EQ(Permisos(2), std::vector<std::string>{"BS0003"});
}

// (permit, state) of each row of a theoretical census.
std::vector<std::pair<std::string, std::string>> Maquinas(const Comun::Variant& censo) {
    std::vector<std::pair<std::string, std::string>> filas;
    // The first index is the field and the second the row, counted from 0 to UBound inclusive. A
    // Null census has no bounds, so callers pass only a filled one.
    for (int i = 0; i <= censo.UBound(2); ++i) filas.emplace_back(censo(3, i).CStr(), censo(4, i).CStr());
    return filas;
}

TEST_F(PruebaCenso, ElCensoTeoricoSeCalculaHastaElTrimestrePedido) {
    EjemploCensoTeorico(1);
    gCenso().Ejercicio = 2014;
    gCenso().Periodo = 2;
    gCenso().RellenarCensoTeorico();
    // Declaration 10 brings BS0001 and BS0002, 12 withdraws BS0002 and adds BS0003, 15 repeats
    // both moves, and 17 adds BS0002 again, hence its A.
    EXPECT_EQ(Maquinas(gCenso().BufferCensoTeorico),
              (std::vector<std::pair<std::string, std::string>>{{"BS0001", " "}, {"BS0002", "A"}, {"BS0003", "A"}}));
    ASSERT_TRUE(gCenso().BufferIncidencias.EsArreglo());
    EXPECT_EQ(gCenso().BufferIncidencias.UBound(2), 1);
    // Both incidents come from declaration 15: withdrawing BS0002 when already withdrawn gives 5,
    // adding BS0003 when already present gives 4.
    EXPECT_EQ(gCenso().BufferIncidencias(5, 0).CLng(), 5);
    EXPECT_EQ(gCenso().BufferIncidencias(5, 1).CLng(), 4);

    gCenso().Periodo = 1;
    gCenso().RellenarCensoTeorico();
    // Without declaration 17, BS0002 stays in the buffer marked B; withdrawn machines are not
    // dropped from it.
    EXPECT_EQ(Maquinas(gCenso().BufferCensoTeorico),
              (std::vector<std::pair<std::string, std::string>>{{"BS0001", " "}, {"BS0002", "B"}, {"BS0003", "A"}}));

    // Earlier than the first declaration, of 2013, so both buffers filled by the previous calls
    // must go back to Null.
    gCenso().Ejercicio = 2012;
    gCenso().RellenarCensoTeorico();
    EXPECT_TRUE(gCenso().BufferCensoTeorico.EsNull());
    EXPECT_TRUE(gCenso().BufferIncidencias.EsNull());
}

}  // namespace
}  // namespace Pruebas
