/*
 * Drives the window that picks several declarations for printing, with real key presses and mouse
 * clicks on a shown main window and rows in a test database. The window lists the declarations of
 * one year and quarter on the left, and the ones moved to the right are handed on in the global
 * print job when accepted. The tests check both lists, the enabled state of the buttons and menus,
 * and the callback that leads to the form choice. Closing destroys the window through a deferred
 * delete, which these tests flush by hand because they run outside an event loop.
 */
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/ordenes_listas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/rueda_raton.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/apoyo/filas_vista.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;

// Controls are looked up by object name from the main window, so the helpers work on whichever
// picker is open. A picker that has been closed must be destroyed before the next one opens, or a
// lookup could find the old controls.
class SeleccionImpresion : public Pruebas::ProgramaPrueba {
protected:
    void SetUp() override {
        // The globals below outlive a test, so each is replaced by a fresh object here. The
        // declarant's key must then be set to 1, the one that Declaracion writes in its rows.
        ProgramaPrueba::SetUp();
        Rutas();
        gFecha().LeerIdioma();
        Declarantes(1);
        gDeclarante() = cQVDeclarante{};
        gDeclarante().CSDE = 1;
        gGenDec() = cQVGenDec{};
        gImprimir() = cQVImprimir{};
        // These limits fill the year list, 2003 to 2006. They go one year beyond the newest
        // declaration, so opening on 2005 shows that the data decides the period and not the upper
        // limit.
        GeneralQV::EjercicioMinimo = 2003;
        GeneralQV::EjercicioMaximo = 2006;
        // The three rows of the first quarter of 2005 go in out of permit order, so a list that
        // comes out sorted was sorted by the program and not by the order of insertion.
        Declaracion(11, 2005, 1, "B00003");
        Declaracion(12, 2005, 1, "B00001");
        Declaracion(13, 2005, 1, "C00002");
        Declaracion(14, 2005, 2, "B00009");
        Declaracion(15, 2004, 4, "B00007");
        principal = new MDIQV;
        principal->show();
        // Clicks and item positions need a window that is really on screen, so the fixture stops
        // here if it never becomes exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = 0;
        gDeclarante() = cQVDeclarante{};
        ProgramaPrueba::TearDown();
    }

    // The key ends up as field 0 of the print buffer and the permit as field 1, which is how the
    // tests trace a printed row back to its insert.
    void Declaracion(int clave, int ejercicio, int periodo, const std::string& permiso) const {
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T02_RelacionDeclaraciones (T02_CSCI, T02_CSDE, T02_EJERCICIO, T02_PERIODO, "
                              "T02_NUMPER) VALUES (" +
                                  std::to_string(clave) + ", 1, " + std::to_string(ejercicio) + ", " +
                                  std::to_string(periodo) + ", '" + permiso + "')");
    }

    // Opens the window as the form-073 list's print-several command does.
    QWidget* Abrir() {
        // The declaration passed does not decide what is shown: 12 belongs to the first quarter,
        // yet the window opens on the second. The callback counts how often the flow goes on to
        // the form choice.
        EXPECT_TRUE(OrdenesImpresion::ImprimirVarias073(QStringLiteral("12"), QStringLiteral("B00001"),
                                                        [this] { ++formaElegida; }));
        return principal->findChild<QWidget*>(QStringLiteral("frmQVImpVar"));
    }
    template <typename T>
    T* De(const char* nombre) const {
        T* control = principal->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    QStringList Filas(const char* lista) const { return Vista::Columna(De<QTreeWidget>(lista), 0); }
    QStringList Seleccionadas(const char* lista) const { return Vista::ColumnaSeleccionada(De<QTreeWidget>(lista), 0); }
    bool Activo(const char* boton) const { return De<QPushButton>(boton)->isEnabled(); }
    // The click goes through the event system, so a disabled button ignores it as it would for a
    // user.
    void Pulsar(const char* boton) const { QTest::mouseClick(De<QPushButton>(boton), Qt::LeftButton); }
    void Intro(const char* lista) const { QTest::keyClick(De<QTreeWidget>(lista), Qt::Key_Return); }
    // Chooses an entry of a combo box from its list with the keyboard.
    void Elegir(const char* combo, const QString& texto) const {
        QComboBox* caja = De<QComboBox>(combo);
        caja->setFocus();
        // The search goes down to the end of the list and then back up, so the entries on the way
        // are chosen in passing. Going from 2005 to 2004 passes through 2006 and 2005 again, and
        // the window handles each of those changes.
        while (caja->currentText() != texto && caja->currentIndex() < caja->count() - 1)
            QTest::keyClick(caja, Qt::Key_Down);
        while (caja->currentText() != texto && caja->currentIndex() > 0) QTest::keyClick(caja, Qt::Key_Up);
        // A failed ASSERT leaves only this helper, so the calling test would carry on with the
        // wrong period.
        ASSERT_EQ(caja->currentText(), texto);
    }

    MDIQV* principal = nullptr;
    int formaElegida = 0;
};

// The period shown is the latest one holding a declaration, the second quarter of 2005. Its first
// row is already selected, so the forward buttons work at once, while the back buttons and accept
// wait for a row on the right.
TEST_F(SeleccionImpresion, AlAbrirElUltimoPeriodoConLaPrimeraFilaElegida) {
    QWidget* ventana = Abrir();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ventana->parentWidget()));
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Imprimir declaración"));
    EXPECT_EQ(De<QComboBox>("cboEjerDec")->currentText(), QStringLiteral("2005"));
    EXPECT_EQ(De<QComboBox>("cboPerDec")->currentText(), QStringLiteral("2º Trimestre"));
    EXPECT_EQ(Filas("lsvDeclaraciones"), QStringList{"B00009"});
    EXPECT_EQ(Seleccionadas("lsvDeclaraciones"), QStringList{"B00009"});
    EXPECT_TRUE(Filas("lsvDeclaracionesACrear").isEmpty());
    EXPECT_TRUE(Activo("cmdUnoF") && Activo("cmdTodosF"));
    EXPECT_FALSE(Activo("cmdUnoB") || Activo("cmdTodosB") || Activo("cmdAceptar"));
    EXPECT_EQ(De<QLabel>("lblNumPerDec")->text(), QStringLiteral(" Nº Permiso"));
    // The main menus are disabled while the picker is open. The tests that close it check that
    // they come back.
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    QStringList ejercicios;
    for (int i = 0; i < De<QComboBox>("cboEjerDec")->count(); ++i) ejercicios.append(De<QComboBox>("cboEjerDec")->itemText(i));
    EXPECT_EQ(ejercicios, (QStringList{"2003", "2004", "2005", "2006"}));
}

TEST_F(SeleccionImpresion, LosTextosCabenEnAmbosIdiomas) {
    for (const char* idioma : {"E", "C"}) {
        // The language is set before the window opens, so its texts are built in that language.
        gFecha().IDI(QLatin1String(idioma));
        QWidget* ventana = Abrir();
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(Pruebas::TextosCortados(*ventana), QStringList()) << idioma;
        // Each pick list opens with every year and quarter whole.
        for (const char* caja : {"cboEjerDec", "cboPerDec"}) {
            auto* lista = De<QComboBox>(caja);
            // The rows of a pick list can only be measured while its popup is visible, hence the
            // check before looking for covered rows.
            lista->showPopup();
            EXPECT_TRUE(lista->view()->isVisible()) << caja;
            EXPECT_EQ(Pruebas::FilasTapadas(*lista->view()).join(' ').toStdString(), "") << caja;
            lista->hidePopup();
        }
        Pulsar("cmdCancelar");
        // Destroys the closed window now, so that the second language finds the controls of its
        // own window by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeleccionImpresion, LasCajasSoloTomanEntradasDeSuLista) {
    Abrir();
    EXPECT_FALSE(De<QComboBox>("cboEjerDec")->isEditable());
    EXPECT_FALSE(De<QComboBox>("cboPerDec")->isEditable());
    // A combo box that is not editable uses typed letters to jump to an entry that begins with
    // them. No year does, so 2005 stays.
    QTest::keyClicks(De<QComboBox>("cboEjerDec"), QStringLiteral("abc"));
    EXPECT_EQ(De<QComboBox>("cboEjerDec")->currentText(), QStringLiteral("2005"));
}

// One turn each way could bring a combo box back to its first entry and hide the change. The row
// on the right is the real witness, because a change of period empties that list.
TEST_F(SeleccionImpresion, LaRuedaDelRatonNoCambiaElPeriodoNiVaciaLaSeleccion) {
    Abrir();
    Pulsar("cmdUnoF");
    for (const char* combo : {"cboEjerDec", "cboPerDec"}) {
        Pruebas::GirarRueda(De<QComboBox>(combo), 1);
        Pruebas::GirarRueda(De<QComboBox>(combo), -1);
    }
    EXPECT_EQ(De<QComboBox>("cboEjerDec")->currentText(), QStringLiteral("2005"));
    EXPECT_EQ(De<QComboBox>("cboPerDec")->currentText(), QStringLiteral("2º Trimestre"));
    EXPECT_EQ(gGenDec().PerDec, 2);
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"B00009"});
}

TEST_F(SeleccionImpresion, OtroPeriodoRecargaLaIzquierdaYVaciaLaDerecha) {
    Abrir();
    Pulsar("cmdUnoF");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"B00009"});
    Elegir("cboPerDec", QStringLiteral("1º Trimestre"));
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"B00001", "B00003", "C00002"}));
    // Unlike on opening, a reload after a change of period selects no row.
    EXPECT_TRUE(Seleccionadas("lsvDeclaraciones").isEmpty());
    EXPECT_TRUE(Filas("lsvDeclaracionesACrear").isEmpty());
    EXPECT_EQ(gGenDec().PerDec, 1);
    // The quarter stays at the first when the year changes, and 2004 has a declaration only in the
    // fourth, so the list is empty until the quarter is changed too.
    Elegir("cboEjerDec", QStringLiteral("2004"));
    EXPECT_TRUE(Filas("lsvDeclaraciones").isEmpty());
    Elegir("cboPerDec", QStringLiteral("4º Trimestre"));
    EXPECT_EQ(Filas("lsvDeclaraciones"), QStringList{"B00007"});
}

TEST_F(SeleccionImpresion, IntroPasaLasFilasUnaAUnaEnOrdenDePermiso) {
    Abrir();
    Elegir("cboPerDec", QStringLiteral("1º Trimestre"));
    // The click is sent to the viewport because that is the widget that receives the mouse in a
    // tree, and visualItemRect gives coordinates relative to it. Row 1 is B00003, the middle one.
    QTest::mouseClick(De<QTreeWidget>("lsvDeclaraciones")->viewport(), Qt::LeftButton, {},
                      De<QTreeWidget>("lsvDeclaraciones")->visualItemRect(De<QTreeWidget>("lsvDeclaraciones")->topLevelItem(1)).center());
    EXPECT_TRUE(Activo("cmdUnoF"));
    Intro("lsvDeclaraciones");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"B00003"});
    // After a move the selection passes to the row that took the place of the one moved. When the
    // last row goes, it falls back to the one left, so the third press moves B00001.
    EXPECT_EQ(Seleccionadas("lsvDeclaraciones"), QStringList{"C00002"});
    Intro("lsvDeclaraciones");
    Intro("lsvDeclaraciones");
    EXPECT_TRUE(Filas("lsvDeclaraciones").isEmpty());
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"B00001", "B00003", "C00002"}));
    Intro("lsvDeclaraciones");  // nothing left to move
    EXPECT_EQ(Filas("lsvDeclaracionesACrear").size(), 3);
    EXPECT_TRUE(Activo("cmdAceptar"));
    // The row moved last is the current one on the right: a move back would take it.
    EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());
    EXPECT_TRUE(Activo("cmdUnoB"));
}

TEST_F(SeleccionImpresion, DevolverUnaFilaNoDejaNadaElegidoALaDerecha) {
    Abrir();
    Elegir("cboPerDec", QStringLiteral("1º Trimestre"));
    Pulsar("cmdTodosF");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"B00001", "B00003", "C00002"}));
    EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());
    // The focus shows on the first row of the list on the right, not highlighted: a move back takes it.
    Pulsar("cmdUnoB");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"B00003", "C00002"}));
    EXPECT_EQ(Filas("lsvDeclaraciones"), QStringList{"B00001"});
    EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());
    QTreeWidget* derecha = De<QTreeWidget>("lsvDeclaracionesACrear");
    // A double click as the platform delivers it: a click, then the double click.
    const QPoint primera = derecha->visualItemRect(derecha->topLevelItem(0)).center();
    QTest::mouseClick(derecha->viewport(), Qt::LeftButton, {}, primera);
    QTest::mouseDClick(derecha->viewport(), Qt::LeftButton, {}, primera);
    // The double click must move one row only: B00003 goes back to its sorted place and C00002
    // stays, even though it now occupies the spot that was clicked.
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"C00002"});
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"B00001", "B00003"}));
    EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());
    Pulsar("cmdTodosB");
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"B00001", "B00003", "C00002"}));
    EXPECT_TRUE(Filas("lsvDeclaracionesACrear").isEmpty());
    EXPECT_FALSE(Activo("cmdAceptar"));
}

TEST_F(SeleccionImpresion, AceptarLlenaElTrabajoAbreLasOpcionesYCierra) {
    // The options dialog is prepared before it is needed, and Preguntas then tells how many times
    // it was asked for.
    Preparar(QStringLiteral("frmQVImp"), {});
    QPointer<QWidget> ventana = Abrir();
    Elegir("cboPerDec", QStringLiteral("1º Trimestre"));
    Pulsar("cmdTodosF");
    // The icon is a plain label beside the button, and a click on it has to do the same as the
    // button.
    QTest::mouseClick(De<QLabel>("picAceptar"), Qt::LeftButton);
    EXPECT_EQ(Preguntas(QStringLiteral("frmQVImp")).size(), 1);
    EXPECT_EQ(gImprimir().Ejercicio, 2005);
    EXPECT_EQ(gImprimir().Periodo, 1);
    const Comun::Variant& seleccion = gImprimir().vBufferImprimir;
    // The first index of the buffer is the field and the second the row, so an upper bound of 2
    // means three declarations. They are in permit order: B00001 with key 12 comes first although
    // it was inserted second.
    ASSERT_EQ(seleccion.UBound(2), 2);
    EXPECT_EQ(seleccion(0, 0).CStr(), "12");
    EXPECT_EQ(seleccion(1, 0).CStr(), "B00001");
    EXPECT_EQ(seleccion(0, 2).CStr(), "13");
    EXPECT_EQ(seleccion(1, 2).CStr(), "C00002");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null only when the window is really destroyed, so this tells a closed
    // window from a hidden one.
    EXPECT_FALSE(ventana);
    EXPECT_EQ(formaElegida, 1);
}

// Nothing has been moved to the right, so accept is disabled. A label takes clicks regardless of
// the state of the button, so the icon has to respect that state itself.
TEST_F(SeleccionImpresion, ElIconoDeAceptarDesactivadoNoHaceNada) {
    Abrir();
    QTest::mouseClick(De<QLabel>("picAceptar"), Qt::LeftButton);
    EXPECT_TRUE(Preguntas(QStringLiteral("frmQVImp")).isEmpty());
    EXPECT_EQ(formaElegida, 0);
}

// Cancelling also leads on to the form choice. What sets it apart from accepting is that the
// options dialog is not asked for.
TEST_F(SeleccionImpresion, CancelarCierraYPasaALaEleccionDeFormulario) {
    QPointer<QWidget> ventana = Abrir();
    Pulsar("cmdCancelar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana);
    EXPECT_EQ(formaElegida, 1);
    EXPECT_TRUE(Preguntas(QStringLiteral("frmQVImp")).isEmpty());
}

TEST_F(SeleccionImpresion, AceptarYCancelarDevuelvenLosMenusAntesDelPasoSiguiente) {
    // The step after (the form choice) may be declined: the main window has
    // its commands already when it runs.
    for (const char* boton : {"cmdCancelar", "cmdAceptar"}) {
        SCOPED_TRACE(boton);
        Preparar(QStringLiteral("frmQVImp"), {});
        bool menus = false;
        // The callback captures a local by reference, which holds because it runs inside the click
        // on the button below, within the same round. It records the state of the menu at that
        // moment, before control returns to the test.
        ASSERT_TRUE(OrdenesImpresion::ImprimirVarias073(QStringLiteral("12"), QStringLiteral("B00001"),
                                                        [&] { menus = MenuActivo("mnuDeclarante"); }));
        EXPECT_FALSE(MenuActivo("mnuDeclarante"));
        // Moving the rows enables accept, without which its click would do nothing and the
        // callback would not run.
        Pulsar("cmdTodosF");
        Pulsar(boton);
        EXPECT_TRUE(menus);
        EXPECT_TRUE(MenuActivo("mnuDeclarante"));
        // The closed window has already left the MDI area at this point, before the deferred
        // delete is flushed.
        EXPECT_TRUE(principal->Marco()->subWindowList().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closing from the frame differs from cancel: the menus return, but the callback does not run and
// no form choice follows.
TEST_F(SeleccionImpresion, CerrarPorElMarcoSoloCierraYDevuelveLosMenus) {
    QPointer<QWidget> ventana = Abrir();
    principal->Marco()->subWindowList().at(0)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana);
    EXPECT_EQ(formaElegida, 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
}

TEST_F(SeleccionImpresion, UnDeclaranteSinDeclaracionesNoAbreLaVentana) {
    // The error message is prepared beforehand like the other dialogs, and its second recorded
    // argument names the place where the failure was reported.
    Preparar(QStringLiteral("ShowError"), {});
    gDeclarante().CSDE = 0;
    BasesPrueba::Ejecutar(bases.Usuario(), "DELETE FROM T02_RelacionDeclaraciones");
    // The order returns false and leaves neither a window in the MDI area nor disabled menus
    // behind, so a failed opening has to undo what it had begun.
    EXPECT_FALSE(OrdenesImpresion::ImprimirVarias073(QStringLiteral("12"), QStringLiteral("B00001"), {}));
    EXPECT_TRUE(principal->Marco()->subWindowList().isEmpty());
    ASSERT_EQ(Preguntas(QStringLiteral("ShowError")).size(), 1);
    EXPECT_EQ(Preguntas(QStringLiteral("ShowError"))[0].at(1), QStringLiteral("frmQVImpVar.Form_Load"));
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
}

TEST_F(SeleccionImpresion, LaOrdenDeImprimirUnaDeclaracionLlenaElTrabajo) {
    Preparar(QStringLiteral("frmQVImp"), {});
    // This order skips the picker and fills the same print job with a single row. The quarter
    // arrives as its displayed text, so 1º Trimestre has to become period 1.
    OrdenesImpresion::ImprimirDeclaracion073(principal, QStringLiteral("11"), QStringLiteral("B00003"), 2005,
                                            QStringLiteral("1º Trimestre"));
    EXPECT_EQ(Preguntas(QStringLiteral("frmQVImp")).size(), 1);
    EXPECT_EQ(gImprimir().Ejercicio, 2005);
    EXPECT_EQ(gImprimir().Periodo, 1);
    // An upper bound of 0 in the second dimension means exactly one row.
    ASSERT_EQ(gImprimir().vBufferImprimir.UBound(2), 0);
    EXPECT_EQ(gImprimir().vBufferImprimir(0, 0).CStr(), "11");
    EXPECT_EQ(gImprimir().vBufferImprimir(1, 0).CStr(), "B00003");
}

TEST_F(SeleccionImpresion, LasImagenesDeLosFormulariosEnLaVentanaPrincipal) {
    const struct {
        const char* nombre;
        int ancho, alto;
    } cajas[] = {{"Logo", 64, 54},           {"picDeclarante", 28, 75},  {"picIdeMaq", 26, 144},
                 {"pibOblTri", 28, 86},      {"picInsLugar", 23, 121},   {"picLiquidacion", 27, 63},
                 {"picJustificante", 56, 69}};
    EXPECT_FALSE(De<QWidget>("Picture1")->isVisible());
    for (const auto& caja : cajas) {
        const QPixmap imagen = De<QLabel>(caja.nombre)->pixmap();
        // Sizes are compared in device-independent units, so the test gives the same result on a
        // scaled screen: a 128 by 108 pixmap with a ratio of 2 still counts as 64 by 54.
        EXPECT_EQ(imagen.deviceIndependentSize().toSize(), QSize(caja.ancho, caja.alto)) << caja.nombre;
    }
}

}  // namespace
