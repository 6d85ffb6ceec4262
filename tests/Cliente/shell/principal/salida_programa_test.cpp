// The built program, run whole on a copy of its folder under the offscreen
// platform, ends cleanly whichever way the user leaves it. The other tests
// replace the program's hooks and so cannot see what happens after `main`.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "tests/Cliente/shell/principal/programa_copiado.h"
#include "tests/apoyo/bases_prueba.h"

namespace {

struct Salida {
    const char* nombre;
    // What the tests' input plugin does once the main window is up.
    const char* via;
};
void PrintTo(const Salida& salida, std::ostream* os) { *os << salida.nombre; }

class SalidaPrograma : public ::testing::TestWithParam<Salida> {};

// One run of the program of the copy in `carpeta`, the tests' input plugin
// taking `via` out, the error logs in `carpeta` too.
Pruebas::SalidaDelPrograma Ejecutar(const QTemporaryDir& carpeta, const std::filesystem::path& programa,
                                    const char* via) {
    QProcessEnvironment ademas;
    ademas.insert(QStringLiteral("TMPDIR"), carpeta.path());
    return Pruebas::EjecutarPrograma(programa, QStringLiteral("conductor:") + QLatin1String(via), 60000, ademas);
}

TEST_P(SalidaPrograma, TerminaConCeroYSinErrorFatal) {
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/tarvelo-salida-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    const std::filesystem::path programa = Pruebas::CopiaDelPrograma(carpeta.path());

    const Pruebas::SalidaDelPrograma salida = Ejecutar(carpeta, programa, GetParam().via);
    const std::string errores = salida.errores.toStdString();
    ASSERT_TRUE(salida.termino) << errores;

    EXPECT_EQ(salida.estado, QProcess::NormalExit) << errores;
    EXPECT_EQ(salida.codigo, 0) << errores;
    EXPECT_FALSE(salida.errores.contains(QLatin1String("fatal: "))) << errores;
    // The program's own icon, set on the application, is its windows' icon.
    EXPECT_TRUE(salida.errores.contains(QStringLiteral("icono del diálogo: el del programa"))) << errores;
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
    const std::filesystem::path programa = Pruebas::CopiaDelPrograma(carpeta.path());
    const std::filesystem::path usuario = programa / "Tablas" / "RIZIVIRI.mdb";
    std::ofstream(usuario, std::ios::trunc) << "esto no es una base de datos\n";
    const Pruebas::SalidaDelPrograma salida = Ejecutar(carpeta, programa, "mnuSalir");
    const std::string errores = salida.errores.toStdString();
    ASSERT_TRUE(salida.termino) << errores;

    EXPECT_EQ(salida.estado, QProcess::NormalExit) << errores;
    EXPECT_EQ(salida.codigo, 1) << errores;
    EXPECT_FALSE(salida.errores.contains(QLatin1String("fatal: "))) << errores;
    EXPECT_TRUE(salida.errores.contains(QStringLiteral("aviso: El fichero de datos ") +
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
