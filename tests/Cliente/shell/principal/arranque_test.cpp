#include "Cliente/shell/principal/arranque.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <ostream>

#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/programa_prueba.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;

class Arranque : public Pruebas::ProgramaPrueba {
protected:
    // Starts the program and lets its main window take the first activation.
    MDIQV* Arrancar() {
        GeneralQV::Main();
        MDIQV* principal = MDIQV::Instancia();
        if (principal) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
            QCoreApplication::processEvents();
        }
        return principal;
    }
};

TEST_F(Arranque, ElPrimerArranquePreguntaElIdiomaYGuardaLaComprobacion) {
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdEuskera"}});
    MDIQV* principal = Arrancar();
    ASSERT_NE(principal, nullptr);

    EXPECT_EQ(terminado, 0);
    // The dialog came up with Spanish and the box ticked.
    EXPECT_EQ(Preguntas("frmQVIdioma"), (QList<QStringList>{{"C", "1"}}));
    EXPECT_EQ(Ajuste("T00_ActOnline"), "1");
    EXPECT_EQ(Ajuste("T00_Idioma"), "E");
    EXPECT_EQ(principal->windowTitle(), "Jolas eta zorizko makinak");
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(MenuActivo("mnuUtil"));
    // No check at the first start; the splash window waited up to its three seconds.
    ASSERT_EQ(esperas.size(), 1u);
    EXPECT_GT(esperas[0], 0);
    EXPECT_LE(esperas[0], 3000);
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_NE(ventana->objectName(), "frmQVInicio");
}

TEST_F(Arranque, SinMarcarLaCasillaQuedaSinComprobacionYElSegundoArranqueNoPregunta) {
    Preparar("frmQVIdioma", QVariantMap{{"chkActOnline", false}, {"boton", "cmdCastellano"}});
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(Ajuste("T00_ActOnline"), "0");

    delete MDIQV::Instancia();
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(Preguntas("frmQVIdioma").size(), 1);
    EXPECT_EQ(MDIQV::Instancia()->windowTitle(), "Máquinas recreativas y de azar");
}

TEST_F(Arranque, CargaLosLimitesDeEjercicioYLaDireccionDeActualizacion) {
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdCastellano"}});
    BasesPrueba::Ejecutar(bases.Referencia(), "UPDATE T00_GENERAL SET T00_EJEMIN = 2011, T00_EJEMAX = 2031, "
                                              "T00_PERMAX = 2, T00_URLAct = 'https://ejemplo.invalid/v'");
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(GeneralQV::EjercicioMinimo, 2011);
    EXPECT_EQ(GeneralQV::EjercicioMaximo, 2031);
    EXPECT_EQ(GeneralQV::PeriodoMaximo, 2);
    EXPECT_EQ(gActOnline().URLAct(), "https://ejemplo.invalid/v");
    EXPECT_EQ(GeneralQV::RutaMdbMod, carpeta.filePath("Tablas/RIZIVIRI.mdb"));
    EXPECT_EQ(GeneralQV::RutaMdbLec, carpeta.filePath("Tablas/VUDUDODU.mdb"));
}

TEST_F(Arranque, SinFilaDeAjustesEnLaReferenciaLosLimitesSonCero) {
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdCastellano"}});
    BasesPrueba::Ejecutar(bases.Referencia(), "DELETE FROM T00_GENERAL");
    GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 9;
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(GeneralQV::EjercicioMinimo, 0);
    EXPECT_EQ(GeneralQV::EjercicioMaximo, 0);
    EXPECT_EQ(GeneralQV::PeriodoMaximo, 0);
}

TEST_F(Arranque, UnProgramaSinVersionLoDiceEnCastellanoYSigue) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E', T00_ActOnline = 0");
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(textosAvisos(), std::vector<QString>{GeneralQV::CargarTextoExacto(267)});
    EXPECT_EQ(MDIQV::Instancia()->windowTitle(), "Jolas eta zorizko makinak");
}

TEST_F(Arranque, ConLaComprobacionActivadaLaComprobacionCorreDentroDeLaEspera) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 1");
    // A folder where the downloaded file would go: the check stops before any window.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("version.ini"));
    ASSERT_NE(Arrancar(), nullptr);
    // The check's own second, then what is left of the three.
    ASSERT_EQ(esperas.size(), 2u);
    EXPECT_EQ(esperas[0], 1000);
    EXPECT_LE(esperas[1], 3000);
    EXPECT_TRUE(Preguntas("frmQVIdioma").isEmpty());
}

TEST_F(Arranque, SinBaseDeUsuarioTerminaConElNumeroYLaDescripcionSinVentanas) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(bases.Usuario())));
    GeneralQV::Main();
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    ASSERT_EQ(textosAvisos().size(), 2u);  // the missing version, then the failure
    EXPECT_TRUE(textosAvisos()[1].startsWith("Error ")) << textosAvisos()[1].toStdString();
    EXPECT_TRUE(textosAvisos()[1].contains("GeneralQV.Traspaso")) << textosAvisos()[1].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bases.Usuario())));
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_FALSE(ventana->isVisible()) << ventana->objectName().toStdString();
}

TEST_F(Arranque, SinBaseDeReferenciaTerminaConElError) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(bases.Referencia())));
    GeneralQV::Main();
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    ASSERT_EQ(textosAvisos().size(), 2u);
    EXPECT_TRUE(textosAvisos()[1].contains("GeneralQV.InicializarDatosGenerales")) << textosAvisos()[1].toStdString();
}

TEST_F(Arranque, UnFalloAlCargarLaVentanaPrincipalTerminaSinVentanas) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 0;"
                                           "ALTER TABLE T01_DECLARANTES RENAME TO T01_OTRA");
    GeneralQV::Main();
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    ASSERT_EQ(textosAvisos().size(), 2u);
    EXPECT_TRUE(textosAvisos()[1].contains("GeneralQV.Habilitar_menu")) << textosAvisos()[1].toStdString();
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_FALSE(ventana->isVisible()) << ventana->objectName().toStdString();
}

TEST_F(Arranque, SiLaActualizacionNoPuedeHacerSuCopiaElProgramaTermina) {
    // A detail table of the older structure, and a folder where its safety copy would go.
    BasesPrueba::Ejecutar(bases.Usuario(), "DROP TABLE T03_DECLARACIONES;"
                                           "CREATE TABLE T03_DECLARACIONES (T03_CSCI INTEGER NOT NULL, T03_NUMREG TEXT(6))");
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("Tablas/CopTarveqMod.mdb"));
    Rutas();
    GeneralQV::Traspaso();
    EXPECT_EQ(terminado, 1);
    EXPECT_EQ(ganchos.mensajes.size(), 1u);  // the server's own message, none of the program's
    EXPECT_TRUE(textosAvisos().empty());
}

TEST_F(Arranque, DosArranquesSeguidosFuncionanLosDos) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 0");
    ASSERT_NE(Arrancar(), nullptr);
    QPointer<MDIQV> primero = MDIQV::Instancia();
    GeneralQV::Main();
    EXPECT_NE(MDIQV::Instancia(), nullptr);
    EXPECT_TRUE(primero);
    delete primero.data();
}

struct CasoLocaleArranque {
    const char* sistema;
    const char* idioma;
    const char* enero;
};

void PrintTo(const CasoLocaleArranque& caso, std::ostream* os) { *os << caso.sistema << " " << caso.idioma; }

class ArranqueConLocaleDelSistema : public Arranque, public ::testing::WithParamInterface<CasoLocaleArranque> {
protected:
    void TearDown() override {
        Arranque::TearDown();
        QLocale::setDefault(QLocale::system());
    }
};

// Whatever the system's locale (C under xvfb-run and in containers), the
// stored language decides numbers, amounts and Qt's own month names.
TEST_P(ArranqueConLocaleDelSistema, LasCifrasYLosMesesSiguenAlIdiomaGuardado) {
    const CasoLocaleArranque& caso = GetParam();
    QLocale::setDefault(QLocale(QLatin1String(caso.sistema)));
    BasesPrueba::Ejecutar(bases.Usuario(), std::string("UPDATE T00_GENERAL SET T00_ActOnline = 0, T00_Idioma = '") +
                                               caso.idioma + "'");
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(GeneralQV::TextoImporte(2147483647), "21.474.836,47");
    EXPECT_EQ(GeneralQV::TextoImporte(-123456), "-1.234,56");
    EXPECT_EQ(QLocale().monthName(1), QString::fromUtf8(caso.enero));
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ArranqueConLocaleDelSistema,
                         ::testing::Values(CasoLocaleArranque{"C", "C", "enero"},
                                           CasoLocaleArranque{"C", "E", "urtarrilak"},
                                           CasoLocaleArranque{"en_US", "C", "enero"},
                                           CasoLocaleArranque{"en_US", "E", "urtarrilak"}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.sistema).remove('_').toStdString() +
                                    info.param.idioma;
                         });

}  // namespace
