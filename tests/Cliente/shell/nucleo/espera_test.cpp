#include "Cliente/shell/nucleo/espera.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

// The real wait keeps the window messages flowing: what was queued before it
// has run when it returns.
TEST(Espera, ProcesaLosMensajesPendientes) {
    QObject receptor;
    bool atendido = false;
    QMetaObject::invokeMethod(
        &receptor, [&] { atendido = true; }, Qt::QueuedConnection);
    GeneralQV::EsperarProcesandoMensajes(1);
    EXPECT_TRUE(atendido);
}
