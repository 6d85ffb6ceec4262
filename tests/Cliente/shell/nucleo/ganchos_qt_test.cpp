#include "Cliente/shell/nucleo/ganchos_qt.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "Comun/ganchos.h"

TEST(GanchosQt, ElPunteroOcupadoEsUnEstadoDelCursor) {
    GeneralQV::InstalarGanchosServidor();
    {
        Comun::Ganchos::PunteroOcupado ocupado;
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Comun::Ganchos::InstalarPuntero({});
    Comun::Ganchos::InstalarMensaje({});
}
