// The built program, run whole on a copy of its folder under the offscreen
// platform, ends cleanly whichever way the user leaves it. The other tests
// replace the program's hooks and so cannot see what happens after `main`.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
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

// One run of the program on the copy of its folder in `carpeta`, the tests'
// input plugin taking `via` out, the error logs in `carpeta` too.
struct Ejecucion {
    bool termino = false;
    QProcess::ExitStatus estado = QProcess::CrashExit;
    int codigo = -1;
    // Every message of Qt's, each with its kind, so that a fatal one is seen whatever its text.
    QString mensajes;
};

Ejecucion EjecutarPrograma(const QTemporaryDir& carpeta, const std::filesystem::path& programa, const char* via) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(COMPLEMENTOS_PRUEBA));
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("conductor:") + QLatin1String(via));
    entorno.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    entorno.insert(QStringLiteral("TMPDIR"), carpeta.path());
    proceso.setProcessEnvironment(entorno);
    proceso.setWorkingDirectory(carpeta.path());
    proceso.start(QString::fromStdString((programa / "tarvelo").string()), {});
    Ejecucion ejecucion;
    if (!proceso.waitForStarted()) return ejecucion;
    // A bound on a program that would otherwise wait for a user forever.
    ejecucion.termino = proceso.waitForFinished(60000);
    if (!ejecucion.termino) proceso.kill();
    ejecucion.estado = proceso.exitStatus();
    ejecucion.codigo = proceso.exitCode();
    ejecucion.mensajes = QString::fromLocal8Bit(proceso.readAllStandardError());
    return ejecucion;
}

// A copy of the built program's folder in `carpeta`.
std::filesystem::path CopiaDelPrograma(const QTemporaryDir& carpeta) {
    const std::filesystem::path programa = std::filesystem::path(carpeta.path().toStdString()) / "Tarvelo";
    std::filesystem::copy(CARPETA_PROGRAMA_ENTREGADA, programa, std::filesystem::copy_options::recursive);
    return programa;
}

TEST_P(SalidaPrograma, TerminaConCeroYSinErrorFatal) {
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/tarvelo-salida-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    const std::filesystem::path programa = CopiaDelPrograma(carpeta);
    const Ejecucion ejecucion = EjecutarPrograma(carpeta, programa, GetParam().via);
    const std::string errores = ejecucion.mensajes.toStdString();
    ASSERT_TRUE(ejecucion.termino) << errores;

    EXPECT_EQ(ejecucion.estado, QProcess::NormalExit) << errores;
    EXPECT_EQ(ejecucion.codigo, 0) << errores;
    EXPECT_FALSE(ejecucion.mensajes.contains(QLatin1String("fatal: "))) << errores;
    // The first start's language dialog was answered: the run went the user's way.
    EXPECT_EQ(Pruebas::BasesPrueba::Consultar((programa / "Tablas" / "RIZIVIRI.mdb").string(),
                                              "SELECT T00_ActOnline FROM T00_GENERAL")
                  .at(0)
                  .CStr(),
              std::string("1"));
}

TEST(SalidaPrograma, UnaBaseDeUsuarioDanadaSeDiceYElProgramaTerminaSinErrorFatal) {
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/tarvelo-salida-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    const std::filesystem::path programa = CopiaDelPrograma(carpeta);
    const std::filesystem::path usuario = programa / "Tablas" / "RIZIVIRI.mdb";
    std::ofstream(usuario, std::ios::trunc) << "esto no es una base de datos\n";
    const Ejecucion ejecucion = EjecutarPrograma(carpeta, programa, "mnuSalir");
    const std::string errores = ejecucion.mensajes.toStdString();
    ASSERT_TRUE(ejecucion.termino) << errores;

    EXPECT_EQ(ejecucion.estado, QProcess::NormalExit) << errores;
    EXPECT_EQ(ejecucion.codigo, 1) << errores;
    EXPECT_FALSE(ejecucion.mensajes.contains(QLatin1String("fatal: "))) << errores;
    EXPECT_TRUE(ejecucion.mensajes.contains(QStringLiteral("aviso: El fichero de datos ") +
                                            QString::fromStdString(usuario.string()) +
                                            QStringLiteral(" está dañado o no es de este programa.")))
        << errores;
    std::ifstream f(usuario);
    std::string contenido;
    std::getline(f, contenido);
    EXPECT_EQ(contenido, "esto no es una base de datos");
}

INSTANTIATE_TEST_SUITE_P(Vias, SalidaPrograma,
                         ::testing::Values(Salida{"Menu", "mnuSalir"}, Salida{"Barra", "Salir"},
                                           Salida{"Marco", "marco"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

}  // namespace
