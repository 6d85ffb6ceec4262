// The built program, run whole on a copy of its folder under the offscreen
// platform, ends cleanly whichever way the user leaves it. The other tests
// replace the program's hooks and so cannot see what happens after `main`.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <ostream>

#include "tests/apoyo/bases_prueba.h"

namespace {

struct Salida {
    const char* nombre;
    // What the tests' input plugin does once the main window is up.
    const char* via;
};
void PrintTo(const Salida& salida, std::ostream* os) { *os << salida.nombre; }

class SalidaPrograma : public ::testing::TestWithParam<Salida> {};

TEST_P(SalidaPrograma, TerminaConCeroYSinErrorFatal) {
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/tarvelo-salida-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    const std::filesystem::path programa = std::filesystem::path(carpeta.path().toStdString()) / "Tarvelo";
    std::filesystem::copy(CARPETA_PROGRAMA_ENTREGADA, programa, std::filesystem::copy_options::recursive);

    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(COMPLEMENTOS_PRUEBA));
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("conductor:") + QLatin1String(GetParam().via));
    // Every message of Qt's carries its kind, so that a fatal one is seen whatever its text.
    entorno.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    proceso.setProcessEnvironment(entorno);
    proceso.setWorkingDirectory(carpeta.path());
    proceso.start(QString::fromStdString((programa / "tarvelo").string()), {});
    ASSERT_TRUE(proceso.waitForStarted());
    // A bound on a program that would otherwise wait for a user forever.
    const bool termino = proceso.waitForFinished(60000);
    if (!termino) proceso.kill();
    const QString errores = QString::fromLocal8Bit(proceso.readAllStandardError());
    ASSERT_TRUE(termino) << errores.toStdString();

    EXPECT_EQ(proceso.exitStatus(), QProcess::NormalExit) << errores.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << errores.toStdString();
    EXPECT_FALSE(errores.contains(QLatin1String("fatal: "))) << errores.toStdString();
    // The first start's language dialog was answered: the run went the user's way.
    EXPECT_EQ(Pruebas::BasesPrueba::Consultar((programa / "Tablas" / "RIZIVIRI.mdb").string(),
                                              "SELECT T00_ActOnline FROM T00_GENERAL")
                  .at(0)
                  .CStr(),
              std::string("1"));
}

INSTANTIATE_TEST_SUITE_P(Vias, SalidaPrograma,
                         ::testing::Values(Salida{"Menu", "mnuSalir"}, Salida{"Barra", "Salir"},
                                           Salida{"Marco", "marco"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

}  // namespace
