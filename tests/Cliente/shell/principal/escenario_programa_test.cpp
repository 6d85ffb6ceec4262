// The operator's whole job through the built program, in each language: a
// new declarant, its census, form-073 declarations by hand and generated,
// a form-73K declaration with its IBAN and machines, printing to PDF files,
// the export of the declarants and a backup; then, in a fresh program
// folder, the import of that file and the restore of that backup. The
// scenario runs inside the program (tests/apoyo/escenario), checks the user
// database and the windows as it goes and reports on the standard error;
// this test runs it and reads the printed files.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <iostream>
#include <ostream>

#include "tests/Cliente/shell/principal/programa_copiado.h"
#include "tests/apoyo/escenario/datos_escenario.h"

namespace {

struct IdiomaEscenario {
    const char* nombre;
    // The language as the scenario's plugin takes it.
    const char* codigo;
};
void PrintTo(const IdiomaEscenario& idioma, std::ostream* os) { *os << idioma.nombre; }

// A whole run of the job takes a few seconds; the bound is for a program
// left waiting.
constexpr int kLimiteMs = 150000;

class EscenarioPrograma : public ::testing::TestWithParam<IdiomaEscenario> {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ficheros_ = carpeta_.filePath(QStringLiteral("ficheros"));
        ASSERT_TRUE(QDir().mkpath(ficheros_));
    }

    // One part of the scenario in a fresh copy of the program folder; every
    // step it took, and every check that failed, is reported.
    void Ejecutar(const char* parte) {
        const std::filesystem::path programa = Pruebas::CopiaDelPrograma(carpeta_.filePath(QLatin1String(parte)));
        QProcessEnvironment entorno;
        // The program's figures follow its own language, not the machine's:
        // the run gets a machine locale that has none.
        entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const Pruebas::SalidaDelPrograma salida = Pruebas::EjecutarPrograma(
            programa,
            QStringLiteral("escenario:%1:%2:%3").arg(QLatin1String(GetParam().codigo), QLatin1String(parte), ficheros_),
            kLimiteMs, entorno);
        const std::string errores = salida.errores.toStdString();
        ASSERT_TRUE(salida.termino) << parte << " no terminó en " << kLimiteMs / 1000 << " s:\n" << errores;
        const QStringList lineas = salida.errores.split(QLatin1Char('\n'));
        bool completo = false;
        for (const QString& linea : lineas) {
            if (!linea.startsWith(QLatin1String("ESCENARIO"))) continue;
            std::cout << parte << ": " << linea.toStdString() << '\n';
            completo = completo || linea.startsWith(QLatin1String("ESCENARIO COMPLETO"));
            if (linea.startsWith(QLatin1String("ESCENARIO FALLO")) ||
                linea.startsWith(QLatin1String("ESCENARIO ABORTADO")))
                ADD_FAILURE() << parte << ": " << linea.toStdString();
        }
        EXPECT_TRUE(completo) << parte << " no llegó al final:\n" << errores;
        EXPECT_EQ(salida.estado, QProcess::NormalExit) << errores;
        EXPECT_EQ(salida.codigo, 0) << errores;
        EXPECT_FALSE(salida.errores.contains(QLatin1String("fatal: "))) << errores;
    }

    // The text of a printed file, without spaces or line ends: the account
    // is printed a character to a box.
    QString TextoImpreso(const char* fichero) const {
        QProcess lector;
        lector.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-raw"), QDir(ficheros_).filePath(QLatin1String(fichero)), QStringLiteral("-")});
        if (!lector.waitForStarted()) {
            ADD_FAILURE() << "pdftotext (poppler-utils) no se pudo ejecutar";
            return {};
        }
        if (!lector.waitForFinished(30000) || lector.exitCode() != 0) {
            ADD_FAILURE() << "pdftotext no pudo leer " << fichero << ": "
                          << lector.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(lector.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
    }

    void ComprobarImpreso(const char* fichero, const QStringList& textos) const {
        const QString impreso = TextoImpreso(fichero);
        for (const QString& texto : textos)
            EXPECT_TRUE(impreso.contains(texto)) << fichero << " no lleva «" << texto.toStdString() << "»:\n"
                                                 << impreso.toStdString();
    }

    QTemporaryDir carpeta_{QDir::tempPath() + QStringLiteral("/tarvelo-escenario-XXXXXX")};
    QString ficheros_;
};

TEST_P(EscenarioPrograma, ElTrabajoEnteroDeUnOperador) {
    Ejecutar("trabajo");
    if (HasFatalFailure()) return;
    Ejecutar("reinstalacion");

    using namespace Escenario;
    ComprobarImpreso("declaracion.pdf",
                     {kNif, QLatin1String(kMaquinas[0].permiso), QLatin1String(kMaquinas[0].importeMostrado)});
    ComprobarImpreso("lote.pdf",
                     {kNif, QLatin1String(kMaquinas[0].permiso), QLatin1String(kMaquinas[1].permiso),
                      QLatin1String(kMaquinas[0].importeMostrado), QLatin1String(kMaquinas[1].importeMostrado)});
    ComprobarImpreso("domiciliacion.pdf",
                     {kNif, QLatin1String(kMaquinas[0].permiso), QLatin1String(kMaquinas[1].permiso), kCuenta});
}

INSTANTIATE_TEST_SUITE_P(Idiomas, EscenarioPrograma,
                         ::testing::Values(IdiomaEscenario{"Castellano", "es"}, IdiomaEscenario{"Euskera", "eu"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

}  // namespace
