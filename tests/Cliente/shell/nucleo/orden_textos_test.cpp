#include "Cliente/shell/nucleo/orden_textos.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

TEST(OrdenTextos, EnOrdenEspanolSeaCualSeaElIdiomaDelSistema) {
    const QStringList esperado = {"ÁLAVA SL", "alberto sl", "Ávila", "CHARLIE", "NAVARRA SA", "nube",
                                  "ñandú sa", "ÑORA",       "OÑATI SA", "OSO",   "zarautz"};
    // The system's locale must not decide.
    for (const QLocale& sistema : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(sistema);
        QStringList textos = esperado;
        std::reverse(textos.begin(), textos.end());
        std::stable_sort(textos.begin(), textos.end(),
                         [](const QString& a, const QString& b) { return GeneralQV::CompararTextos(a, b) < 0; });
        EXPECT_EQ(textos, esperado) << sistema.name().toStdString();
    }
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(GeneralQV::CompararTextos("peña", "PEÑA"), 0);
}

}  // namespace
