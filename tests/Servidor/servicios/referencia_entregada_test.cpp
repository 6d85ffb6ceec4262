/*
 * Checks the reference database supplied with the program, so that missing or inconsistent data
 * shows up before the program needs it. One test queries the tables directly; the other goes
 * through the general data service and asks for a rate in every quarter that its own limits
 * accept.
 */
#include <gtest/gtest.h>

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Datos/provincia_propia.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/dominios_reservados.h"

using Comun::Variant;
using Pruebas::BasesPrueba;

namespace {

// at(0) throws when the query returns no row, so a failed lookup cannot pass for a zero.
std::int32_t Numero(const std::string& archivo, const std::string& sql) {
    return BasesPrueba::Consultar(archivo, sql).at(0).CLng();
}

}  // namespace

TEST(ReferenciaEntregada, ProvinciasSiglasYMunicipiosDeLaProvinciaPropia) {
    BasesPrueba bases;
    const std::string ref = bases.Referencia();
    // The 52 rows within 1 to 52 leave no gap as long as no code is repeated.
    EXPECT_EQ(Numero(ref, "SELECT COUNT(*) FROM T01_PROVINCIAS WHERE T01_PROID BETWEEN 1 AND 52"), 52);
    EXPECT_EQ(Numero(ref, "SELECT COUNT(*) FROM T02_SIGLASVIA WHERE T02_CODIGO = 'CL'"), 1);
    // Valdora's code is no Spanish province's, and has the two digits that the
    // province box takes and that begin a postcode.
    EXPECT_GT(kProvinciaPropia, 52);
    EXPECT_LT(kProvinciaPropia, 100);
    EXPECT_EQ(BasesPrueba::Consultar(ref, "SELECT T01_PROCAS || '/' || T01_PROEUS FROM T01_PROVINCIAS WHERE "
                                          "T01_PROID = " + std::to_string(kProvinciaPropia)),
              std::vector<Variant>{"Valdora/Valdora"});
    EXPECT_GT(Numero(ref, "SELECT COUNT(*) FROM T03_MUNICIPIOS"), 0);
    // The upper limit is the largest value that fits in a byte.
    EXPECT_EQ(Numero(ref, "SELECT COUNT(*) FROM T03_MUNICIPIOS WHERE T03_CODMUN NOT BETWEEN 1 AND 255"), 0);
    EXPECT_EQ(Numero(ref, "SELECT COUNT(*) FROM TBANCOS WHERE length(TBAN_CODI) <> 4 OR TBAN_COLA NOT IN (0, 1)"), 0);
}

TEST(ReferenciaEntregada, HayTasaParaByCEnCadaPeriodoAceptado) {
    BasesPrueba bases;
    auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
    datos->mdblec(bases.Referencia());
    Variant limites;
    // Fills the array by position: first exercise, its first quarter, last exercise and its last
    // quarter.
    datos->CargarDatosGenerales(limites);
    const int minimo = limites(0).CLng(), permin = limites(1).CLng();
    const int maximo = limites(2).CLng(), permax = limites(3).CLng();
    // Both account layouts must be reachable: up to 2014 and from 2015.
    EXPECT_LE(minimo, 2014);
    EXPECT_GE(maximo, 2015);
    const std::string direccion = datos->URLAct();
    // The prefix has 8 characters, so the host starts at position 8 and ends before the next
    // slash. Without one, substr simply takes the rest.
    ASSERT_EQ(direccion.rfind("https://", 0), 0u);
    EXPECT_TRUE(Pruebas::DominioReservado(direccion.substr(8, direccion.find('/', 8) - 8))) << direccion;

    // Only the end years are cut short. With limits 2013/3 and 2015/2 the loop visits quarters 3
    // and 4, then 1 to 4, then 1 and 2.
    for (int ejercicio = minimo; ejercicio <= maximo; ++ejercicio)
        for (int periodo = ejercicio == minimo ? permin : 1; periodo <= (ejercicio == maximo ? permax : 4); ++periodo)
            for (const char* tipo : {"B", "C"}) {
                Variant tasas = datos->CargarTasas(tipo, static_cast<std::int16_t>(ejercicio),
                                                   static_cast<std::int16_t>(periodo));
                EXPECT_GT(tasas(4).CLng(), 0) << tipo << " " << ejercicio << "/" << periodo;
            }
}
