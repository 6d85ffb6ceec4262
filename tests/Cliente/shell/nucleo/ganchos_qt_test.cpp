#include "Cliente/shell/nucleo/ganchos_qt.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "Comun/ganchos.h"

TEST(GanchosQt, ElPunteroOcupadoEsUnEstadoDelCursor) {
    const GeneralQV::GanchosServidor ganchos;
    {
        Comun::Ganchos::PunteroOcupado ocupado;
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(GanchosQt, AlTerminarVuelvenLosGanchosMudos) {
    { const GeneralQV::GanchosServidor ganchos; }
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A server clean-up that comes after the application (a thread's end after
// `main`) reaches Qt's hooks with no application left: they do nothing.
TEST(GanchosQtSinAplicacion, NoHacenNadaNiAbortan) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            new GeneralQV::GanchosServidor;  // never ended, as if still installed
            // The test runner's application ends here, in the child process only.
            QApplication::instance()->~QCoreApplication();
            Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
            Comun::Ganchos::MostrarMensaje("texto", Comun::Ganchos::EstiloCritico);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
