/*
 * Checks the windows that report the result of an online update check, and the message box that
 * shows notices as plain text. Where that result matters, a test fills the object behind
 * gActOnline() first and builds the window afterwards, because captions, tick and enabled button
 * are compared right after construction. Simulated clicks follow, and their effects are read from
 * what the fixture records: almacen->guardados for saved settings, abiertas for opened addresses,
 * avisos() for notices. Controls are found by object name, so renaming one in a window breaks the
 * tests that look it up.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>

#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/version/frmQVSinConexion.h"
#include "Cliente/shell/version/frmQVVersionCheck.h"
#include "tests/Cliente/shell/acabado.h"
#include "tests/Cliente/shell/entorno_actualizacion.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using Pruebas::EntornoActualizacion;

// Finds a descendant by object name and tries one widget class after another, since each keeps its
// text behind a different getter. A missing control comes back as "<falta nombre>", so the
// comparison fails with the name in its message instead of crashing on a null pointer.
QString Texto(const QWidget& ventana, const char* nombre) {
    const QObject* control = ventana.findChild<QObject*>(nombre);
    if (!control)
        return QStringLiteral("<falta %1>").arg(nombre);
    if (auto* etiqueta = qobject_cast<const QLabel*>(control))
        return etiqueta->text();
    if (auto* linea = qobject_cast<const QLineEdit*>(control))
        return linea->text();
    if (auto* texto = qobject_cast<const QPlainTextEdit*>(control))
        return texto->toPlainText();
    // The common base class covers push buttons and check boxes alike, so CmdContinuar and
    // ChkNoPreg both go through here.
    if (auto* boton = qobject_cast<const QAbstractButton*>(control))
        return boton->text();
    if (auto* marco = qobject_cast<const QGroupBox*>(control))
        return marco->title();
    // A control of none of the classes above gives a null QString, which compares equal to an
    // empty text.
    return {};
}

// ---- frmQVSinConexion ----

struct CasoSinConexion {
    // Result code handed to gActOnline() before the window is built: 1 goes with the connection
    // failure texts, while 0, 3 and 4 go with the wrong data texts.
    int sitAct;
    const char* titulo;
    const char* castellano;
    const char* euskera;
};

// GoogleTest finds this overload through the argument's namespace. Without it, a failing case
// would be reported as the raw bytes of the struct.
void PrintTo(const CasoSinConexion& c, std::ostream* os) { *os << "SitAct " << c.sitAct; }

// The environment already is a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class RotulosSinConexion : public EntornoActualizacion, public ::testing::WithParamInterface<CasoSinConexion> {};

// Both languages show at once, whatever the current one.
TEST_P(RotulosSinConexion, DependenDelResultado) {
    const CasoSinConexion caso = GetParam();
    // The same offset makes the missing browser notice come out in Basque further down. Here it
    // must change nothing, since the window carries both languages.
    GeneralQV::IdiomaOffset = 1000;
    gActOnline().SitAct(caso.sitAct);
    frmQVSinConexion ventana;
    EXPECT_EQ(ventana.windowTitle(), caso.titulo);
    EXPECT_EQ(Texto(ventana, "lblTituloC"), caso.castellano);
    EXPECT_EQ(Texto(ventana, "lblTituloE"), caso.euskera);
    EXPECT_EQ(Texto(ventana, "ChkNoPreg"), "Berriro kontsulta ez egin / No volver a consultar");
    EXPECT_EQ(Texto(ventana, "CmdContinuar"), "Aurrera jarraitu... Continuar...");
    EXPECT_TRUE(ventana.isModal());
    // The flags hold several bits at once, so the one of interest is masked out rather than
    // compared for equality.
    EXPECT_TRUE(ventana.windowFlags() & Qt::WindowStaysOnTopHint);
}

const CasoSinConexion kFalloConexion{
    1, "Fallo en la conexión / Konexio akatsa gertatu da",
    "No dispone de conexión a Internet en estos momentos o el servidor se encuentra inactivo",
    "Momentu honetan ez daukazu Interneterako konexiorik edo zerbitzaria ez dago atzigarri"};

// Gives the same three texts for whichever code it gets, so only the number differs between these
// cases. The blank at the end of the Basque text counts, because the comparison is exact.
CasoSinConexion DatosErroneos(int sitAct) {
    return {sitAct, "Datos erroneos / Datu okerrak dira",
            "Error en la recuperación o lectura de los datos de actualización.",
            "Akatsa gertatu da eguneratze datuak berreskuratu edo irakurtzean "};
}

INSTANTIATE_TEST_SUITE_P(Casos, RotulosSinConexion,
                         ::testing::Values(kFalloConexion, DatosErroneos(4), DatosErroneos(0), DatosErroneos(3)));

struct CasoNoPreguntar {
    std::int16_t actOnline;
    bool marcada;
    // Values expected to reach the store while the window is being built: a single 0 when the
    // setting is already 0, and nothing for 1 or -1.
    std::vector<std::int16_t> guardadosAlCargar;
};

void PrintTo(const CasoNoPreguntar& c, std::ostream* os) { *os << "ActOnline " << c.actOnline; }

class CargaNoPreguntar : public EntornoActualizacion, public ::testing::WithParamInterface<CasoNoPreguntar> {};

// Only 0 ticks the box. Both 1 and -1 leave it clear, so the box alone cannot tell those two
// apart.
TEST_P(CargaNoPreguntar, MarcadaSoloSiNoSeComprueba) {
    const CasoNoPreguntar caso = GetParam();
    gActOnline().ActOnline(caso.actOnline);
    frmQVSinConexion ventana;
    EXPECT_EQ(ventana.findChild<QCheckBox*>("ChkNoPreg")->isChecked(), caso.marcada);
    EXPECT_EQ(almacen->guardados, caso.guardadosAlCargar);
    // Building the window must not alter the setting: a -1 stays -1 although the box looks the
    // same as for 1.
    EXPECT_EQ(gActOnline().ActOnline(), caso.actOnline);
}

INSTANTIATE_TEST_SUITE_P(Casos, CargaNoPreguntar,
                         ::testing::Values(CasoNoPreguntar{0, true, {0}}, CasoNoPreguntar{1, false, {}},
                                           CasoNoPreguntar{-1, false, {}}));

// From -1 the box starts clear. The first click ticks it and sets 0, the second clears it and sets
// 1, so the initial -1 does not come back.
TEST_F(EntornoActualizacion, CadaClicEnNoPreguntarGuardaElAjuste) {
    gActOnline().ActOnline(-1);
    frmQVSinConexion ventana;
    ventana.show();
    auto* casilla = ventana.findChild<QCheckBox*>("ChkNoPreg");
    QTest::mouseClick(casilla, Qt::LeftButton);
    EXPECT_EQ(gActOnline().ActOnline(), 0);
    QTest::mouseClick(casilla, Qt::LeftButton);
    EXPECT_EQ(gActOnline().ActOnline(), 1);
    // Comparing the whole list proves that each click saved once, in order, and that building the
    // window with -1 saved nothing.
    EXPECT_EQ(almacen->guardados, (std::vector<std::int16_t>{0, 1}));
}

struct CasoAjusteNoGuardado {
    const char* nombre;
    bool errorDelPrograma;  // else a failure of another kind
    // Fragments that must all appear in the one notice, wherever they stand in its text.
    std::vector<const char*> textos;
};

void PrintTo(const CasoAjusteNoGuardado& c, std::ostream* os) { *os << c.nombre; }

class AjusteNoGuardado : public EntornoActualizacion, public ::testing::WithParamInterface<CasoAjusteNoGuardado> {};

// Starting from 1, the window saves nothing while it is built, so the click makes the first
// attempt to save and the failure happens there. It has to end in a notice and must not escape
// from the click or close the window.
TEST_P(AjusteNoGuardado, SeAvisaYLaVentanaSigue) {
    const CasoAjusteNoGuardado caso = GetParam();
    gActOnline().ActOnline(1);
    // The two switches are opposites, so each case meets exactly one kind of failure.
    almacen->fallar = caso.errorDelPrograma;
    almacen->fallarSinNumero = !caso.errorDelPrograma;
    frmQVSinConexion ventana;
    ventana.show();
    QTest::mouseClick(ventana.findChild<QCheckBox*>("ChkNoPreg"), Qt::LeftButton);
    // A fatal assertion, because the lines below index the first notice and would read past an
    // empty list.
    ASSERT_EQ(avisos().size(), 1u);
    for (const char* texto : caso.textos)
        EXPECT_TRUE(avisos()[0].texto.contains(texto)) << texto;
    EXPECT_EQ(avisos()[0].icono, QMessageBox::Critical);
    EXPECT_TRUE(ventana.isVisible());
}

// An error of the program must show its number and its description. For a failure of another kind
// only its own text is expected.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteNoGuardado,
    ::testing::Values(CasoAjusteNoGuardado{"error del programa", true, {"3051", "no se puede abrir la base"}},
                      CasoAjusteNoGuardado{"otro fallo", false, {"disco lleno"}}),
    Pruebas::NombreDelCaso());

TEST_F(EntornoActualizacion, ContinuarCierraLaVentanaSinConexion) {
    frmQVSinConexion ventana;
    ventana.show();
    QTest::mouseClick(ventana.findChild<QPushButton*>("CmdContinuar"), Qt::LeftButton);
    EXPECT_FALSE(ventana.isVisible());
}

// ---- frmQVVersionCheck ----

class VentanaVersion : public EntornoActualizacion {
protected:
    // Leaves a check that found something newer: own version 1.36.1 against 1.37.0 on offer. Tests
    // that need another result change it after this and before building the window.
    void SetUp() override {
        // Overriding SetUp replaces the inherited one, so the environment is only prepared if it
        // is called here.
        EntornoActualizacion::SetUp();
        cActOnline& act = gActOnline();
        VersionPropia("1", "36", "1");
        act.ActVer1("1");
        act.ActVer2("37");
        act.ActVer3("0");
        act.ActFile("/opt/tarvelo/tarvelo");
        act.ActDownloadURL("https://example.org/descarga?v=1.37.0");
        act.ActDescripcion("Nueva versión\ncon mejoras");
        // With 1 the download button is enabled; the test for equal versions sets 0 and finds it
        // disabled.
        act.ComVer(1);
    }
};

TEST_F(VentanaVersion, MuestraLosDatosDeLaComprobacion) {
    frmQVVersionCheck ventana;
    EXPECT_EQ(ventana.windowTitle(), "Actualizar versión");
    EXPECT_EQ(Texto(ventana, "FraVersion"), "Bertsioa / Versión");
    EXPECT_EQ(Texto(ventana, "LblAct"), "Oraingoa / Actual");
    EXPECT_EQ(Texto(ventana, "LblDisp"), "Erabilgarria / Disponible");
    EXPECT_EQ(Texto(ventana, "LblArchivo"), "Fitxategia / Fichero");
    EXPECT_EQ(Texto(ventana, "LblUrl"), "Deskarga helbidea / Dirección de descarga");
    EXPECT_EQ(Texto(ventana, "LblInfo"), "Argibideak / Información");
    EXPECT_EQ(Texto(ventana, "CmdActualizar"), "Deskargatu Descargar");
    EXPECT_EQ(Texto(ventana, "CmdContinuar"), "Aurrera jarraitu... Continuar...");
    // The three separate parts are joined with dots: "1", "36" and "1" become "1.36.1".
    EXPECT_EQ(Texto(ventana, "LblActual"), "1.36.1");
    EXPECT_EQ(Texto(ventana, "LblDisponible"), "1.37.0");
    EXPECT_EQ(Texto(ventana, "TxtPath"), "/opt/tarvelo/tarvelo");
    EXPECT_EQ(Texto(ventana, "TxtUrl"), "https://example.org/descarga?v=1.37.0");
    EXPECT_EQ(Texto(ventana, "TxtInfo"), "Nueva versión\ncon mejoras");
    for (const char* campo : {"TxtPath", "TxtUrl"})
        EXPECT_TRUE(ventana.findChild<QLineEdit*>(campo)->isReadOnly()) << campo;
    EXPECT_TRUE(ventana.findChild<QPlainTextEdit*>("TxtInfo")->isReadOnly());
    EXPECT_TRUE(ventana.findChild<QPushButton*>("CmdActualizar")->isEnabled());
    // Shown as the check shows it, modal, every text whole.
    ventana.setWindowModality(Qt::ApplicationModal);
    // The layout settles its final geometry on showing, so the measurements below have to come
    // after this line.
    ventana.show();
    // Each helper returns the offending texts. Joining them and comparing with an empty string
    // makes a failure name the culprits.
    EXPECT_EQ(Pruebas::TextosCortados(ventana).join(' ').toStdString(), "");
    // Captions apart from their values, no line over a text, no full button.
    EXPECT_EQ(Pruebas::Acabado::TextosJuntos(ventana).join(' ').toStdString(), "");
    EXPECT_EQ(Pruebas::Acabado::LineasSobreTextos(ventana).join(' ').toStdString(), "");
    EXPECT_EQ(Pruebas::Acabado::BotonesLlenos(ventana).join(' ').toStdString(), "");
}

TEST_F(VentanaVersion, ConVersionesIgualesNoOfreceDescargar) {
    // This overrides the 1 from SetUp and has to come before the constructor, whose result is
    // checked without showing the window.
    gActOnline().ComVer(0);
    frmQVVersionCheck ventana;
    EXPECT_FALSE(ventana.findChild<QPushButton*>("CmdActualizar")->isEnabled());
}

TEST_F(VentanaVersion, DescargarAbreLaDireccionYCierraLaVentana) {
    frmQVVersionCheck ventana;
    ventana.show();
    QTest::mouseClick(ventana.findChild<QPushButton*>("CmdActualizar"), Qt::LeftButton);
    // Comparing the whole list also rules out a second opening of the same address.
    EXPECT_EQ(abiertas, std::vector<QUrl>{QUrl("https://example.org/descarga?v=1.37.0")});
    EXPECT_FALSE(ventana.isVisible());
}

// The click on the address ends the run through the main window's own
// close, also when downloading is not offered.
TEST_F(VentanaVersion, ElClicEnLaDireccionLaAbreYCierraLaVentanaPrincipal) {
    // With 0 the download button is disabled, so the address is the only way left to open the
    // page.
    gActOnline().ComVer(0);
    QMainWindow principal;
    principal.setObjectName("MDIQV");
    principal.show();
    frmQVVersionCheck ventana(&principal);
    ventana.show();
    QTest::mouseClick(ventana.findChild<QLineEdit*>("TxtUrl"), Qt::LeftButton);
    EXPECT_EQ(abiertas, std::vector<QUrl>{QUrl("https://example.org/descarga?v=1.37.0")});
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_FALSE(principal.isVisible());
}

TEST_F(VentanaVersion, ContinuarCierraSinAbrirNada) {
    frmQVVersionCheck ventana;
    ventana.show();
    QTest::mouseClick(ventana.findChild<QPushButton*>("CmdContinuar"), Qt::LeftButton);
    EXPECT_TRUE(abiertas.empty());
    EXPECT_FALSE(ventana.isVisible());
}

class DireccionRechazada : public EntornoActualizacion, public ::testing::WithParamInterface<const char*> {};

// The function is static and is called here without a window. A refused address must reach the
// user as a warning and must not get as far as the browser.
TEST_P(DireccionRechazada, NoSeAbreYSeAvisa) {
    frmQVVersionCheck::LanzarExplorador(nullptr, GetParam());
    EXPECT_TRUE(abiertas.empty());
    ASSERT_EQ(avisos().size(), 1u);
    EXPECT_EQ(avisos()[0].icono, QMessageBox::Warning);
    EXPECT_TRUE(avisos()[0].texto.contains("no es una dirección web")) << avisos()[0].texto.toStdString();
}

// Covers other schemes, web schemes with no host, a name with no scheme, a lone blank, and a blank
// inside the address.
INSTANTIATE_TEST_SUITE_P(Casos, DireccionRechazada,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/t.zip",
                                           "http://", "https:///sin-servidor", "tarvelo.zip", " ",
                                           "http://example.org/a b"));

TEST_F(EntornoActualizacion, UnaDireccionWebSeAbreConLosBlancosQuitados) {
    frmQVVersionCheck::LanzarExplorador(nullptr, "  HTTP://Example.org/d?x=1&y='2'  ");
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].scheme(), "http");
    EXPECT_EQ(abiertas[0].host(), "example.org");
    EXPECT_TRUE(avisos().empty());
}

TEST_F(EntornoActualizacion, SinNavegadorSeAvisaEnElIdiomaActual) {
    hayNavegador = false;
    GeneralQV::IdiomaOffset = 1000;
    frmQVVersionCheck::LanzarExplorador(nullptr, "https://example.org/");
    ASSERT_EQ(avisos().size(), 1u);
    EXPECT_EQ(avisos()[0].texto, "Ez da aurkitu nabigatzailea");
    EXPECT_EQ(avisos()[0].titulo, "Ez da nabigatzailea aurkitu");
    EXPECT_EQ(avisos()[0].icono, QMessageBox::Warning);
}

}  // namespace

namespace {

// What came from outside is shown as it stands, never read as markup.
TEST(AvisoPlataforma, MuestraElTextoTalCual) {
    QString texto, titulo;
    // The starting format and icon differ from the expected ones, so the test also fails if the
    // callback never runs.
    Qt::TextFormat formato = Qt::AutoText;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        auto* caja = qobject_cast<QMessageBox*>(ventana);
        // A fatal assertion leaves only this lambda; the comparisons after the call still run.
        ASSERT_NE(caja, nullptr);
        texto = caja->text();
        titulo = caja->windowTitle();
        formato = caja->textFormat();
        icono = caja->icon();
    });
    // The closer has to be in place before this call, because a modal box holds the caller until
    // someone closes it. The values are copied out while the box is still open.
    GeneralQV::AvisoPlataforma(nullptr, "<b>http://x.example.org</b>", "Tarvelo", QMessageBox::Warning);
    EXPECT_EQ(texto, "<b>http://x.example.org</b>");
    EXPECT_EQ(titulo, "Tarvelo");
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(icono, QMessageBox::Warning);
}

}  // namespace
