/*
 * Checks how the folder of the tables is worked out from the program's folder: the path is cut
 * before the folder name where "cliente" first appears, or kept whole without it, and "Tablas/" is
 * added.
 */
#include "Cliente/shell/nucleo/inicializar_rutas.h"

#include <gtest/gtest.h>

#include "Comun/error_ejecucion.h"

namespace {

struct CasoCarpetaTablas {
    const char* programa;
    const char* tablas;
};

class CarpetaTablas : public ::testing::TestWithParam<CasoCarpetaTablas> {};

TEST_P(CarpetaTablas, SaleDeLaCarpetaDelPrograma) {
    EXPECT_EQ(GeneralQV::CarpetaTablas(QString::fromUtf8(GetParam().programa)), QString::fromUtf8(GetParam().tablas));
}

// In the last case the first match is "clienteA", so "/a/b/" is kept and the later "cliente" plays
// no part.
INSTANTIATE_TEST_SUITE_P(
    Regla, CarpetaTablas,
    ::testing::Values(CasoCarpetaTablas{"/apps/Cliente/bin", "/apps/Tablas/"},   // beside the "cliente" folder
                      CasoCarpetaTablas{"/Clientes/prog", "/Tablas/"},           // any case, not a whole name
                      CasoCarpetaTablas{"/apps/prog", "/apps/prog/Tablas/"},     // no "cliente": inside
                      CasoCarpetaTablas{"/x/CLIENTE", "/x/Tablas/"},
                      CasoCarpetaTablas{"/a/b/clienteA/c/cliente", "/a/b/Tablas/"}));  // the first occurrence

TEST(CarpetaTablas, UnaCarpetaQueEmpiezaPorClienteNoTieneCarpetaDeTablas) {
    try {
        // The match is at the very start, with no separator before it, unlike "/Clientes/prog"
        // above, which still has its "/".
        GeneralQV::CarpetaTablas(QStringLiteral("clientes/prog"));
        FAIL() << "se esperaba un error";
    } catch (const Comun::ErrorEjecucion& error) {
        EXPECT_EQ(error.Number, 5);
    }
}

}  // namespace
