/*
 * These tests drive the preferences window and the language dialog with real clicks and key
 * presses over a live main window, on temporary copies of the databases. Each one opens the window
 * through its menu entry, acts on controls found by object name, and then compares the captions on
 * screen with the settings row read straight from the user database. The second half covers
 * placement: centred over the main window, inside the screen and with no text cut short. The
 * language dialog is modal, so its tests act from inside its event loop or prepare the answer
 * beforehand.
 */
#include "Cliente/shell/principal/frmQVPreferencias.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <ostream>

#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/principal/frmQVIdioma.h"
#include "tests/Cliente/shell/entorno_actualizacion.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;

class Preferencias : public Pruebas::ProgramaPrueba {
protected:
    // The order matters: Rutas points the program's database paths at this test's copies before
    // the language is read and the main window is built.
    void SetUp() override {
        ProgramaPrueba::SetUp();
        Rutas();
        gFecha().LeerIdioma();
        // Its first activation behind it, before the stored flag is read.
        principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        QCoreApplication::processEvents();
        gActOnline().LeerActOnline();
    }

    // Goes through the menu action, so opening is tested along with the window. Closed windows can
    // still be listed among the top-level widgets, hence the visibility check. With none visible
    // the test is marked as failed and null is returned.
    frmQVPreferencias* Abrir() {
        Entrada("mnuPreferencias")->trigger();
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (auto* preferencias = qobject_cast<frmQVPreferencias*>(ventana); preferencias && preferencias->isVisible())
                return preferencias;
        ADD_FAILURE() << "no hay ventana de preferencias";
        return nullptr;
    }

    template <typename T>
    static T* De(QWidget* ventana, const char* nombre) {
        // A missing control is reported under the name sought, but EXPECT does not stop the test
        // and the caller receives null.
        T* control = ventana->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    // Every caption that the language changes, main window and preferences.
    std::vector<QString> Titulos(QWidget* preferencias) const {
        // Two lists are equal only if they have the same captions in the same order, so a single
        // one left in the other language shows up when the vectors are compared.
        std::vector<QString> titulos{principal->windowTitle(), preferencias->windowTitle()};
        for (QAction* accion : principal->findChildren<QAction*>()) {
            titulos.push_back(accion->text());
            titulos.push_back(accion->toolTip());
        }
        for (QLabel* etiqueta : preferencias->findChildren<QLabel*>()) titulos.push_back(etiqueta->text());
        for (QAbstractButton* boton : preferencias->findChildren<QAbstractButton*>()) titulos.push_back(boton->text());
        return titulos;
    }

    MDIQV* principal = nullptr;
};

TEST_F(Preferencias, CambiarElIdiomaCambiaTodosLosTitulosDeUnaVez) {
    frmQVPreferencias* preferencias = Abrir();
    ASSERT_NE(preferencias, nullptr);
    // Kept as the reference for the end of the test, once the language has gone to Basque and
    // back.
    const std::vector<QString> castellano = Titulos(preferencias);
    EXPECT_EQ(preferencias->windowTitle(), "Preferencias");

    QTest::mouseClick(De<QRadioButton>(preferencias, "optEusk"), Qt::LeftButton);
    QTest::mouseClick(De<QPushButton>(preferencias, "cmdAceptar"), Qt::LeftButton);
    // Ajuste queries the database file, so this proves the choice was written and not merely
    // applied in memory.
    EXPECT_EQ(Ajuste("T00_Idioma"), "E");
    EXPECT_EQ(principal->windowTitle(), "Jolas eta zorizko makinak");
    // Qt's own dialogs name the months in the new language.
    EXPECT_EQ(QLocale().monthName(1), "urtarrilak");
    EXPECT_EQ(Entrada("mnuNuedec")->text(), "Aitortzaile berria");
    EXPECT_EQ(Boton(5)->toolTip(), "Irten");

    // Accepting closed the first window, so the pointer is taken again before the new captions are
    // read.
    preferencias = Abrir();
    EXPECT_EQ(preferencias->windowTitle(), "Lehentasunak");
    EXPECT_EQ(De<QPushButton>(preferencias, "cmdAceptar")->text(), "&Ados");
    EXPECT_TRUE(De<QRadioButton>(preferencias, "optEusk")->isChecked());
    QTest::mouseClick(De<QRadioButton>(preferencias, "optCast"), Qt::LeftButton);
    QTest::mouseClick(De<QPushButton>(preferencias, "cmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(Ajuste("T00_Idioma"), "C");
    EXPECT_EQ(QLocale().monthName(1), "enero");

    preferencias = Abrir();
    EXPECT_EQ(Titulos(preferencias), castellano);
}

TEST_F(Preferencias, CancelarNoGuardaNada) {
    frmQVPreferencias* preferencias = Abrir();
    QTest::mouseClick(De<QRadioButton>(preferencias, "optEusk"), Qt::LeftButton);
    De<QCheckBox>(preferencias, "chkActOnline")->setChecked(true);
    QTest::mouseClick(De<QPushButton>(preferencias, "cmdCancelar"), Qt::LeftButton);
    EXPECT_EQ(Ajuste("T00_Idioma"), "C");
    // The fresh copy holds -1, whereas accepting with an empty box would leave 0; finding -1 still
    // there shows that nothing was written.
    EXPECT_EQ(Ajuste("T00_ActOnline"), "-1");
    EXPECT_EQ(principal->windowTitle(), "Máquinas recreativas y de azar");
}

// Undecided is stored as -1 and shown as an empty box, so accepting without touching anything
// turns -1 into 0 and leaves the language at C.
TEST_F(Preferencias, ConLaComprobacionSinDecidirLaCasillaSaleVaciaYAceptarGuardaCero) {
    frmQVPreferencias* preferencias = Abrir();
    EXPECT_FALSE(De<QCheckBox>(preferencias, "chkActOnline")->isChecked());
    QTest::mouseClick(De<QPushButton>(preferencias, "cmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(Ajuste("T00_ActOnline"), "0");
    EXPECT_EQ(Ajuste("T00_Idioma"), "C");
}

TEST_F(Preferencias, ActualizarAhoraVuelveAMostrarLoGuardado) {
    // A folder where the downloaded file would go: the check stops before any window.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("version.ini"));
    frmQVPreferencias* preferencias = Abrir();
    QTest::mouseClick(De<QRadioButton>(preferencias, "optEusk"), Qt::LeftButton);
    De<QCheckBox>(preferencias, "chkActOnline")->setChecked(true);
    QTest::mouseClick(De<QLabel>(preferencias, "lblActAhora"), Qt::LeftButton);
    EXPECT_EQ(esperas, std::vector<int>{1000});  // the check ran
    // Both controls were changed before the click and neither change was saved, so they must be
    // back at the stored values: Spanish and an empty box.
    EXPECT_TRUE(De<QRadioButton>(preferencias, "optCast")->isChecked());
    EXPECT_FALSE(De<QCheckBox>(preferencias, "chkActOnline")->isChecked());
    EXPECT_EQ(Ajuste("T00_Idioma"), "C");
}

TEST_F(Preferencias, ActualizarAhoraSinServicioAvisaSobreLasPreferenciasTapandolas) {
    // The address is replaced in the reference database first, and ObtenerURLAct is called
    // afterwards, before the window is opened and the update requested.
    BasesPrueba::Ejecutar(bases.Referencia(),
                          "UPDATE T00_GENERAL SET T00_URLAct = '" + Pruebas::DireccionSinServicio().toStdString() + "'");
    gActOnline().ObtenerURLAct();
    frmQVPreferencias* preferencias = Abrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferencias));
    QRect aviso;
    QStringList cortados;
    // The measurements are taken in the callback, while the notice is still up, and checked once
    // it has closed.
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        aviso = ventana->geometry();
        cortados = Pruebas::TextosCortados(*ventana);
    });
    QTest::mouseClick(De<QLabel>(preferencias, "lblActAhora"), Qt::LeftButton);
    ASSERT_EQ(cerrador.vistas, std::vector<QString>{"frmQVSinConexion"});
    // QRect rounds its centre to whole pixels, so one pixel of difference is allowed. A notice
    // covering x 0 to 400 has its centre at 200, while a window centred under it from 50 to 349
    // gives 199.
    EXPECT_LE((aviso.center() - preferencias->geometry().center()).manhattanLength(), 1);
    EXPECT_TRUE(aviso.contains(preferencias->geometry()));
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u' ').toStdString();
}

TEST_F(Preferencias, UnFalloAlGuardarSeInformaYLaVentanaSigue) {
    frmQVPreferencias* preferencias = Abrir();
    const QString usuario = QString::fromStdString(bases.Usuario());
    // Removed only after the window has opened, so that the failure happens on saving and not on
    // loading.
    ASSERT_TRUE(QFile::remove(usuario));
    Pruebas::RegistrosPropios registros;
    Preparar("Mensaje", 1);
    QTest::mouseClick(De<QPushButton>(preferencias, "cmdAceptar"), Qt::LeftButton);
    // The missing file is named, with how to restore it; the window and the
    // event are in the log.
    const QStringList avisos = Pruebas::AvisosFalloDatos();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("No se puede abrir el fichero de datos " + usuario +
                                     ": el fichero no existe. Restaure una copia de seguridad con la orden "
                                     "Utilidades > Restaurar copia de seguridad.\n\n"))
        << avisos[0].toStdString();
    // The log is looked up through the notice's own text, which ties the two together.
    const QString registro = registros.Leer(avisos[0]);
    EXPECT_TRUE(registro.contains("frmQVPreferencias.cmdAceptar_Click")) << registro.toStdString();
    EXPECT_TRUE(Preguntas("ShowError").isEmpty());
    // The failed save must not leave a new file in place of the missing one.
    EXPECT_FALSE(QFile::exists(usuario));
    EXPECT_TRUE(preferencias->isVisible());
}

TEST_F(Preferencias, UnaSolaVentanaDePreferencias) {
    frmQVPreferencias* primera = Abrir();
    EXPECT_EQ(Abrir(), primera);
}

struct CasoColocacion {
    const char* nombre;
    const char* idioma;
    // The main window nearly off the screen's lower right corner.
    bool enEsquina;
};
// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of raw bytes.
void PrintTo(const CasoColocacion& caso, std::ostream* os) { *os << caso.nombre; }

class ColocacionPreferencias : public Preferencias, public ::testing::WithParamInterface<CasoColocacion> {};

// The window opens over the main window, on screen, with every text whole.
TEST_P(ColocacionPreferencias, SeAbreCentradaSobreLaPrincipalYDentroDeLaPantalla) {
    const CasoColocacion caso = GetParam();
    gFecha().IDI(caso.idioma);
    const QRect pantalla = principal->screen()->availableGeometry();
    // On a 1920 by 1080 screen starting at 0,0 the corner is 1919,1079, so the window moves to
    // 1819,979. Centring over it would then put the preferences partly off screen.
    if (caso.enEsquina) principal->move(pantalla.bottomRight() - QPoint(100, 100));
    frmQVPreferencias* preferencias = Abrir();
    ASSERT_NE(preferencias, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferencias));
    EXPECT_TRUE(pantalla.contains(preferencias->geometry()));
    // In the corner, staying on screen wins over centring, so the centres are compared only in the
    // other cases.
    if (!caso.enEsquina) {
        EXPECT_LE((preferencias->geometry().center() - principal->geometry().center()).manhattanLength(), 1);
    }
    const QStringList cortados = Pruebas::TextosCortados(*preferencias);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u' ').toStdString();
    // A dialog's frame: the window manager can neither maximise nor resize it.
    EXPECT_TRUE(Pruebas::TextosEnteros::DialogoSobrio(*preferencias));
}

// Test names cannot contain spaces, so "En la esquina" becomes "En_la_esquina".
INSTANTIATE_TEST_SUITE_P(Casos, ColocacionPreferencias,
                         ::testing::Values(CasoColocacion{"Castellano", "C", false},
                                           CasoColocacion{"Euskera", "E", false},
                                           CasoColocacion{"En la esquina", "C", true}),
                         [](const auto& caso) { return QString::fromLatin1(caso.param.nombre).replace(u' ', u'_').toStdString(); });

class DialogoIdioma : public Preferencias {};

TEST_F(DialogoIdioma, ConEuskeraElFocoVaAEuskaraYIntroAvanza) {
    gFecha().IDI("E");
    QString enfocado;
    QString trasIntro;
    QStringList cortados;
    // Mostrar does not return until the dialog closes, so the timer is set beforehand and fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<frmQVIdioma*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        cortados = Pruebas::TextosCortados(*dialogo);
        enfocado = dialogo->focusWidget() ? dialogo->focusWidget()->objectName() : QString();
        // Menus are off while the dialog is up.
        EXPECT_FALSE(MenuActivo("mnuDeclarante"));
        // Return on the focused button must move on to the check box; had it pressed the button,
        // the dialog would have been answered in Basque.
        QTest::keyClick(dialogo->focusWidget(), Qt::Key_Return);
        trasIntro = dialogo->focusWidget() ? dialogo->focusWidget()->objectName() : QString();
        // This click ends the dialog and lets Mostrar return; the Spanish title checked below
        // shows that it replaced the Basque set at the start.
        QTest::mouseClick(De<QPushButton>(dialogo, "cmdCastellano"), Qt::LeftButton);
    });
    frmQVIdioma::Mostrar(principal);
    EXPECT_EQ(cortados.join(' ').toStdString(), "");
    EXPECT_EQ(enfocado, "cmdEuskera");
    EXPECT_EQ(trasIntro, "chkActOnline");
    EXPECT_EQ(Ajuste("T00_Idioma"), "C");
    EXPECT_EQ(principal->windowTitle(), "Máquinas recreativas y de azar");
}

TEST_F(DialogoIdioma, ConLaComprobacionEnCeroLaCasillaSaleVaciaYNoGuarda) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 0");
    // Read again because SetUp had already loaded the flag before the UPDATE changed it.
    gActOnline().LeerActOnline();
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdEuskera"}});
    frmQVIdioma::Mostrar(principal);
    // The recorded question holds what the dialog was offered, language C and flag 0, before the
    // prepared button chose Basque.
    EXPECT_EQ(Preguntas("frmQVIdioma"), (QList<QStringList>{{"C", "0"}}));
    EXPECT_EQ(Ajuste("T00_ActOnline"), "0");
    EXPECT_EQ(Ajuste("T00_Idioma"), "E");
}

}  // namespace
