/*
 * Drives the real main window through its menus, buttons and child windows and checks what the
 * user would find there. The fixtures prepare the databases, each test adds declarants or sets the
 * language, and then the window is opened, since it builds its menus from what it finds at that
 * moment. Modal dialogs get their answers beforehand through Preparar, and Preguntas tells
 * afterwards what they were asked. The language and the online setting live in process-wide
 * objects that outlast a window, so the tests that loop over cases put them back. A second fixture
 * adds another database that serves as the backup to restore.
 */
#include "Cliente/shell/principal/MDIQV.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Externos/koberdan/pantalla_prueba.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;

// Object names of the four entries for recent declarants, in the order shown. With fewer
// declarants the spare entries exist but are hidden.
const char* const kRecientes[] = {"d1", "d2", "d3", "d4"};

// What the menus let the user do, and the recent entries shown.
struct EstadoMenu {
    bool abrir, borrar, exportar;
    // Index i is toolbar button i + 1: new, open, delete, help and exit, so botones[3] is the help
    // button.
    bool botones[5];
    std::vector<std::pair<QString, QString>> recientes;  // caption, tag
};

// These tests create MDIQV directly, without GeneralQV::Main, so SetUp calls Rutas() itself before
// any window exists.
class VentanaPrincipal : public Pruebas::ProgramaPrueba {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        Rutas();
    }

    // The caller receives a plain pointer and nothing here deletes the window. A failed wait is an
    // EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value, so
    // the test goes on with the window it has.
    MDIQV* Abrir() {
        auto* principal = new MDIQV;
        principal->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(principal));
        return principal;
    }

    // Takes a snapshot: later changes to the menus do not reach it, so a test that switches them
    // off and on again has to call this anew. The entries are found by name, which is why no
    // window is passed in.
    static EstadoMenu Estado() {
        // The last two braces zero the button array and leave the list empty; the loops below fill
        // them.
        EstadoMenu estado{Entrada("mnuAbrDec")->isEnabled(), Entrada("mnuEliDec")->isEnabled(),
                          Entrada("mnuExport")->isEnabled(), {}, {}};
        for (int i = 0; i < 5; ++i) estado.botones[i] = Boton(i + 1)->isEnabled();
        // Hidden entries are skipped, so an empty list means that no recent declarant is on show,
        // whatever text the entries still hold.
        for (const char* nombre : kRecientes)
            if (Entrada(nombre)->isVisible())
                estado.recientes.emplace_back(Entrada(nombre)->text(), Entrada(nombre)->property("Tag").toString());
        return estado;
    }

    // A task window inside the main window; `conservar` refuses to close, as
    // one with unsaved work whose user cancels.
    class Tarea : public QWidget {
    public:
        explicit Tarea(bool conservar) : conservar_(conservar) { setObjectName("frmQVTarea"); }
        // Ignoring the event makes QWidget::close() return false, and the QMdiSubWindow around the
        // task then refuses to close as well. That refusal is what the main window meets when it
        // tries to leave.
        void closeEvent(QCloseEvent* evento) override {
            if (conservar_) evento->ignore(); else evento->accept();
        }
        bool conservar_;
    };
};

TEST_F(VentanaPrincipal, SinDeclarantesNoSePuedeAbrirBorrarNiExportar) {
    Abrir();
    const EstadoMenu estado = Estado();
    EXPECT_FALSE(estado.abrir);
    EXPECT_FALSE(estado.borrar);
    EXPECT_FALSE(estado.exportar);
    // What needs no declarant stays on: new, help and exit among the buttons, import and backup
    // among the entries. Open, delete and export go off together with buttons 2 and 3.
    EXPECT_TRUE(estado.botones[0]);
    EXPECT_FALSE(estado.botones[1]);
    EXPECT_FALSE(estado.botones[2]);
    EXPECT_TRUE(estado.botones[3]);
    EXPECT_TRUE(estado.botones[4]);
    EXPECT_TRUE(estado.recientes.empty());
    EXPECT_TRUE(Entrada("mnuImportDec")->isEnabled());
    EXPECT_TRUE(Entrada("mnuBackup")->isEnabled());
}

TEST_F(VentanaPrincipal, DosDeclarantesSeMuestranElMasNuevoPrimero) {
    // The rows go in before the window opens, because the list is read while it loads.
    Declarantes(2);
    Abrir();
    const EstadoMenu estado = Estado();
    EXPECT_TRUE(estado.abrir && estado.borrar && estado.exportar);
    EXPECT_TRUE(estado.botones[1] && estado.botones[2]);
    // The caption joins NIF and name with a dash and the tag holds the declarant's key. Key 2 was
    // added last, so it comes before key 1.
    EXPECT_EQ(estado.recientes, (std::vector<std::pair<QString, QString>>{{"NIF2 - NOMBRE 2", "2"},
                                                                           {"NIF1 - NOMBRE 1", "1"}}));
}

TEST_F(VentanaPrincipal, SeisDeclarantesMuestranLosCuatroDeClaveMasAlta) {
    Declarantes(6);
    Abrir();
    std::vector<QString> etiquetas;
    for (const auto& reciente : Estado().recientes) etiquetas.push_back(reciente.second);
    // Keys 1 to 6 compete for four entries: 6, 5, 4 and 3 are shown, while 2 and 1 are left out.
    EXPECT_EQ(etiquetas, (std::vector<QString>{"6", "5", "4", "3"}));
}

TEST_F(VentanaPrincipal, LaPrimeraActivacionReleeLosDeclarantesSoloTrasPreguntarElIdioma) {
    struct Caso {
        std::int16_t actOnline;
        std::size_t recientes;
    };
    // A declarant added after the load shows only when the language dialog
    // came up in between and the menus were rebuilt after it.
    for (const Caso caso : {Caso{0, 1}, Caso{-1, 2}}) {
        // Both rounds share one database, so the NIF9 row of the first round has to go before the
        // second counts its entries.
        BasesPrueba::Ejecutar(bases.Usuario(), "DELETE FROM T01_DECLARANTES");
        Declarantes(1);
        gActOnline().ActOnline(caso.actOnline);
        GeneralQV::PuntosModales::Limpiar();
        Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdCastellano"}});
        auto* principal = new MDIQV;
        // The row goes in after the constructor has loaded the menus and before show() brings the
        // first activation; any other place would not tell the two readings apart.
        BasesPrueba::Ejecutar(bases.Usuario(),
                              "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) VALUES ('NIF9', 'NOMBRE 9')");
        principal->show();
        principal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        // Lets the work queued by the activation finish before the menus are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Estado().recientes.size(), caso.recientes) << caso.actOnline;
        EXPECT_EQ(Preguntas("frmQVIdioma").size(), caso.actOnline < 0 ? 1 : 0) << caso.actOnline;
        // The next round opens its own main window, and the menu lookups by name must not find
        // two.
        delete principal;
    }
    gActOnline().ActOnline(0);
}

// At the first start the language dialog switches the commands off. However
// it ends they come back: a language chosen; a language that cannot be stored
// (its error shown, the dialog still up), then the dialog closed by Esc or by
// its frame.
TEST_F(VentanaPrincipal, ElDialogoDeIdiomaDevuelveLosMenusTermineComoTermine) {
    Declarantes(1);
    struct Caso {
        const char* nombre;
        bool guardarFalla;
        // Runs on the real dialog once it is on screen and must leave it closed, or the modal wait
        // would not end.
        std::function<void(QDialog*)> terminar;
    };
    const Caso casos[] = {
        {"elegido", false, [](QDialog* d) { d->findChild<QPushButton*>("cmdCastellano")->click(); }},
        {"sin guardar, Esc", true,
         [](QDialog* d) {
             // The click ends in the storage error and leaves the dialog open; the Esc that
             // follows is what closes it.
             d->findChild<QPushButton*>("cmdEuskera")->click();
             QTest::keyClick(d, Qt::Key_Escape);
         }},
        {"sin guardar, marco", true,
         [](QDialog* d) {
             d->findChild<QPushButton*>("cmdCastellano")->click();
             d->close();
         }},
    };
    // Ends the dialog as the case says, once it is on screen.
    class AlMostrarse : public QObject {
    public:
        std::function<void(QDialog*)> terminar;
        // The window creates the dialog itself, so the test has no pointer to it. A filter on the
        // application sees the events of the objects in its thread and picks the dialog out by its
        // object name, which is also what the cast to QDialog relies on.
        bool eventFilter(QObject* objeto, QEvent* evento) override {
            if (evento->type() == QEvent::Show && objeto->objectName() == QLatin1String("frmQVIdioma")) {
                auto* dialogo = static_cast<QDialog*>(objeto);
                // Ending the dialog inside its own Show event would come before its modal loop
                // runs. A zero timer waits for that loop, and with the dialog as context it is
                // dropped if the dialog dies first.
                QTimer::singleShot(0, dialogo, [this, dialogo] { terminar(dialogo); });
            }
            // False lets the event go on to its receiver, so the dialog still shows normally.
            return false;
        }
    } alMostrarse;
    qApp->installEventFilter(&alMostrarse);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A negative value stands for a first start and brings the language dialog up in each
        // case.
        gActOnline().ActOnline(-1);
        auto almacen = std::make_shared<Pruebas::AlmacenIdiomaEnMemoria>();
        almacen->fallar = caso.guardarFalla;
        // The language is stored in memory here, so each case decides whether saving fails without
        // touching a file.
        gFecha().PonerAlmacen(almacen);
        GeneralQV::PuntosModales::Limpiar();
        // ShowError has a standing answer, but frmQVIdioma has none: the real dialog has to appear
        // so that the filter can drive it.
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        alMostrarse.terminar = caso.terminar;
        auto* principal = new MDIQV;
        principal->show();
        principal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        QCoreApplication::processEvents();
        // One error is expected when saving fails and none when it works. This shows that the
        // failing cases did pass through the error before the dialog was closed.
        EXPECT_EQ(Preguntas("ShowError").size(), caso.guardarFalla ? 1 : 0);
        EXPECT_TRUE(MenuActivo("mnuDeclarante"));
        EXPECT_TRUE(MenuActivo("mnuUtil"));
        EXPECT_TRUE(Entrada("mnuAbrDec")->isEnabled());
        EXPECT_TRUE(Boton(1)->isEnabled());
        delete principal;
    }
    // The filter is a local object and the store belongs to the last case, so both are detached,
    // and the online setting goes back to 0 for the tests that follow.
    qApp->removeEventFilter(&alMostrarse);
    gActOnline().ActOnline(0);
    gFecha().PonerAlmacen(nullptr);
}

TEST_F(VentanaPrincipal, ConUnaTareaAbiertaSoloQuedanAyudaYAsistencia) {
    Declarantes(2);
    MDIQV* principal = Abrir();
    // The MDI area takes ownership of the task, so the test does not delete it.
    principal->Marco()->addSubWindow(new Tarea(false))->show();
    // Opening a bare widget does not touch the menus; the test makes the call itself.
    GeneralQV::Deshabilitar_menu();

    const EstadoMenu estado = Estado();
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    EXPECT_FALSE(MenuActivo("mnuUtil"));
    EXPECT_TRUE(MenuActivo("mnuAsistenciaOnline"));
    EXPECT_TRUE(MenuActivo("mnuayu"));
    // Of the five buttons only the fourth, help, stays on; even exit is off while the task is
    // open.
    EXPECT_EQ(std::vector<bool>(estado.botones, estado.botones + 5),
              (std::vector<bool>{false, false, false, true, false}));
    EXPECT_TRUE(estado.recientes.empty());

    // The task is still open at this point, so the menus come back because of this call and not
    // because a window closed. The two recent entries return with them.
    GeneralQV::Habilitar_menu();
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(MenuActivo("mnuUtil"));
    EXPECT_EQ(Estado().recientes.size(), 2u);
}

TEST_F(VentanaPrincipal, LosTitulosSiguenAlIdiomaEnAmbasLenguas) {
    MDIQV* principal = Abrir();
    struct Caso {
        const char* control;
        int texto;
    };
    // Each number is the Spanish text; its Basque one is 1000 higher. The open entry, for
    // instance, shows text 6 in Spanish and text 1006 in Basque.
    const Caso menus[] = {{"mnuDeclarante", 2}, {"mnuUtil", 3}, {"mnuAsistenciaOnline", 281}, {"mnuayu", 4}};
    const Caso entradas[] = {{"mnuNuedec", 5},   {"mnuAbrDec", 6},        {"mnuEliDec", 7},
                             {"mnuSalir", 20},   {"mnuExport", 15},       {"mnuImportDec", 16},
                             {"mnuBackup", 279}, {"mnuRestore", 280},     {"mnuPreferencias", 265},
                             {"mnuDescripAsisOnline", 282}, {"mnuAsisOnline", 281},
                             {"mnucontind", 21}, {"mnuacerca", 22}};
    const int botones[] = {5, 6, 7, 4, 20};
    // The buttons carry these keys as data. They are the same in both languages, whereas the
    // tooltips change.
    const char* claves[] = {"Nueva", "Abrir", "Eliminar", "Ayuda", "Salir"};
    // Basque goes first and Spanish second, so the second round proves that captions already set
    // are replaced, and the test ends in Spanish.
    for (const int desplazamiento : {1000, 0}) {
        gFecha().IDI(desplazamiento ? "E" : "C");
        principal->AnadirCaptions();
        using GeneralQV::CargarTextoExacto;
        EXPECT_EQ(principal->windowTitle(), CargarTextoExacto(12 + desplazamiento));
        for (const Caso& m : menus) EXPECT_EQ(Control<QMenu>(m.control)->title(), CargarTextoExacto(m.texto + desplazamiento));
        for (const Caso& e : entradas) EXPECT_EQ(Entrada(e.control)->text(), CargarTextoExacto(e.texto + desplazamiento)) << e.control;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Boton(i + 1)->toolTip(), CargarTextoExacto(botones[i] + desplazamiento));
            EXPECT_EQ(Boton(i + 1)->data().toString(), claves[i]);
        }
    }
}

TEST_F(VentanaPrincipal, SalirDescargaCadaVentanaAntesDeCerrar) {
    MDIQV* principal = Abrir();
    // A QPointer turns null when its object is destroyed, which lets the test ask about windows
    // that may no longer exist.
    QPointer<MDIQV> vigilada = principal;
    QPointer<QWidget> tarea = new Tarea(false);
    principal->Marco()->addSubWindow(tarea)->show();
    Preparar("frmQVAbout", {});
    GeneralQV::Deshabilitar_menu();
    Entrada("mnuPreferencias")->trigger();  // the menu is off; the command would still run by code
    QPointer<QWidget> preferencias = nullptr;
    // The preferences window is a top-level window and not a child of the MDI area, so it is
    // looked for among those. Without the ASSERT below, a window that never opened would pass for
    // one that was unloaded.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmQVPreferencias") preferencias = w;
    ASSERT_TRUE(preferencias);

    Entrada("mnuSalir")->trigger();
    // Objects released with deleteLater go when control returns to an event loop. The test has
    // none running, so it delivers those deletions by hand before looking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tarea);
    EXPECT_FALSE(preferencias);
    EXPECT_FALSE(vigilada);
}

TEST_F(VentanaPrincipal, UnaTareaQueNoSeDejaCerrarDetieneLaSalida) {
    MDIQV* principal = Abrir();
    QPointer<MDIQV> vigilada = principal;
    auto* tarea = new Tarea(true);
    principal->Marco()->addSubWindow(tarea)->show();
    principal->close();
    // Any deletion left pending is delivered first; otherwise a window about to be destroyed would
    // still look alive here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(vigilada);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(tarea->isVisible());
}

TEST_F(VentanaPrincipal, AcercaDeEnEuskera) {
    GeneralQV::VersionPrograma = "1.2.3";
    // The language is set before the window opens, so the About texts are taken in Basque.
    gFecha().IDI("E");
    Abrir();
    Preparar("frmQVAbout", {});
    Entrada("mnuacerca")->trigger();
    const auto preguntas = Preguntas("frmQVAbout");
    ASSERT_EQ(preguntas.size(), 1);
    // Field 0 is the dialog's title and field 2 its version line. In Basque the number comes
    // before the word.
    EXPECT_EQ(preguntas[0][0], "Acerca de Tarvelo");
    EXPECT_EQ(preguntas[0][2], "1.2.3 bertsioa");
}

TEST_F(VentanaPrincipal, LaAyudaAbreLaPaginaDelIdiomaYCallaSiFalta) {
    // Only the Basque page is created, so one window can show both outcomes: silence in Spanish,
    // the page in Basque.
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("Ayuda/Laguntza"));
    QFile pagina(carpeta.filePath("Ayuda/Laguntza/kap.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><head><title>Laguntza</title></head><body>Edukia</body></html>");
    pagina.close();
    MDIQV* principal = Abrir();

    Entrada("mnucontind")->trigger();  // Spanish: no page in this folder
    EXPECT_EQ(principal->findChild<QTextBrowser*>(), nullptr);
    gFecha().IDI("E");
    // The help button is used this time instead of the menu entry. The language changed with the
    // window already open, so the page is chosen at the moment of the request.
    Boton(4)->trigger();
    auto* visor = principal->findChild<QTextBrowser*>();
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->source(), QUrl::fromLocalFile(carpeta.filePath("Ayuda/Laguntza/kap.htm")));
    EXPECT_TRUE(visor->toPlainText().contains("Edukia"));
}

TEST_F(VentanaPrincipal, LaAyudaSeAbreCentradaSobreLaPrincipalYEscLaCierra) {
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("Ayuda/Ayuda"));
    QFile pagina(carpeta.filePath("Ayuda/Ayuda/cap.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body>Contenido</body></html>");
    pagina.close();
    MDIQV* principal = Abrir();

    Entrada("mnucontind")->trigger();
    auto* visor = principal->findChild<QTextBrowser*>();
    ASSERT_NE(visor, nullptr);
    QPointer<QWidget> ayuda = visor->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ayuda));
    // Centres are whole pixels, so an odd and an even size can differ by one after rounding.
    EXPECT_LE((ayuda->geometry().center() - principal->geometry().center()).manhattanLength(), 1);
    EXPECT_TRUE(principal->screen()->availableGeometry().contains(ayuda->geometry()));

    QTest::keyClick(visor, Qt::Key_Escape);
    // Right after Esc the help may be hidden or already destroyed, and both count as closed. Once
    // the pending deletions run it must be gone, while the main window stays.
    EXPECT_FALSE(ayuda && ayuda->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ayuda.isNull());
    EXPECT_TRUE(principal->isVisible());
}

TEST_F(VentanaPrincipal, LaAsistenciaOnlineSeDescribeEnElIdiomaYAbreElNavegador) {
    // Collects the messages and addresses that the program would have shown or opened, so nothing
    // reaches a real browser.
    Pruebas::PantallaPrueba pantalla;
    gFecha().IDI("E");
    Abrir();
    GeneralQV::Deshabilitar_menu();  // available while a task window is open

    Entrada("mnuDescripAsisOnline")->trigger();
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_TRUE(pantalla.mensajes[0].first.startsWith("On-line laguntzak")) << pantalla.mensajes[0].first.toStdString();
    // Describing the service shows one message and opens nothing; the address comes from the
    // separate command below.
    EXPECT_TRUE(pantalla.direcciones.empty());

    Entrada("mnuAsisOnline")->trigger();
    ASSERT_EQ(pantalla.direcciones.size(), 1u);
    EXPECT_EQ(pantalla.direcciones[0].scheme(), "https");
}

class CopiaSeguridad : public VentanaPrincipal {
protected:
    // A backup of another user database: two declarants, Basque, and a
    // direct-debit table of the older, narrower structure.
    void SetUp() override {
        // The base goes first because it prepares the program's own databases. `copia` is a
        // separate set, altered here and never the one in use.
        VentanaPrincipal::SetUp();
        BasesPrueba::Ejecutar(copia.Usuario(),
                              "UPDATE T00_GENERAL SET T00_Idioma = 'E', T00_ActOnline = 0;"
                              "INSERT INTO T01_DECLARANTES (T01_NIF, T01_NOMBRE) VALUES ('A1', 'UNO'), ('B2', 'DOS');"
                              "DROP TABLE T05_DECLARACIONES_73K;"
                              "CREATE TABLE T05_DECLARACIONES_73K (T05_CSCD INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " T05_CSDE INTEGER NOT NULL DEFAULT 0, T05_EJERCICIO INTEGER NOT NULL DEFAULT 0,"
                              " T05_PERIODO TINYINT NOT NULL DEFAULT 0,"
                              " T05_TIPOMOV TEXT COLLATE NOCASE NOT NULL DEFAULT '',"
                              " T05_CTADOM TEXT(20) COLLATE NOCASE NOT NULL DEFAULT '',"
                              " T05_TOTMAQ SMALLINT NOT NULL DEFAULT 0);");
        // The answer of the file dialog: restoring will pick this backup unless a test changes it.
        pantalla.archivoElegido = QString::fromStdString(copia.Usuario());
    }

    // Gives the declared type of the account column, which is TEXT(20) in the older table, so a
    // test can tell whether the table was upgraded.
    static std::string TipoCuenta(const std::string& base) {
        return BasesPrueba::Consultar(base, "SELECT type FROM pragma_table_info('T05_DECLARACIONES_73K') "
                                            "WHERE name = 'T05_CTADOM'")
            .at(0)
            .CStr();
    }

    BasesPrueba copia;
    Pruebas::PantallaPrueba pantalla;
};

TEST_F(CopiaSeguridad, RestaurarActualizaLaBaseYCambiaTitulosYMenus) {
    Declarantes(3);
    MDIQV* principal = Abrir();
    ASSERT_EQ(Estado().recientes.size(), 3u);

    Entrada("mnuRestore")->trigger();

    // A freshly made database shows the current structure, so the expected column type need not be
    // written out here.
    BasesPrueba nueva;
    EXPECT_EQ(TipoCuenta(bases.Usuario()), TipoCuenta(nueva.Usuario()));  // upgraded
    EXPECT_EQ(principal->windowTitle(), "Jolas eta zorizko makinak");
    EXPECT_EQ(Entrada("mnuRestore")->text(), "Segurtasun kopia leheneratu");
    EXPECT_EQ(gActOnline().ActOnline(), 0);
    // The restored rows replace the previous ones and are not added to them: three declarants
    // become two. The third entry, visible before, has to be hidden again.
    EXPECT_EQ(Estado().recientes, (std::vector<std::pair<QString, QString>>{{"B2 - DOS", "2"}, {"A1 - UNO", "1"}}));
    EXPECT_FALSE(Entrada("d3")->isVisible());
    // The file ending in .anterior is the previous database set aside during the restore; it must
    // not remain after a success, nor after the failure tested below.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bases.Usuario()) + ".anterior"));
    ASSERT_EQ(pantalla.peticiones.size(), 1u);
    EXPECT_EQ(pantalla.peticiones[0].propuesta, carpeta.filePath("backups/RIZIVIRI_bak.mdb"));
}

TEST_F(CopiaSeguridad, UnaCopiaQueNoSePuedeCargarDevuelveLaBaseAnteriorYLoDice) {
    Declarantes(3);
    // Without the language column the backup is still a valid database, but its settings cannot be
    // loaded.
    BasesPrueba::Ejecutar(copia.Usuario(), "ALTER TABLE T00_GENERAL RENAME COLUMN T00_Idioma TO T00_Otro");
    Abrir();
    Preparar("ShowError", {});

    Entrada("mnuRestore")->trigger();

    const auto errores = Preguntas("ShowError");
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0][0], "MDIQV");
    EXPECT_EQ(errores[0][1], "MDIQV.mnuRestore_Click");
    // Three declarants are those of the previous database, as the backup has two. The Spanish
    // title below likewise shows that the backup's Basque was not kept.
    EXPECT_EQ(BasesPrueba::Consultar(bases.Usuario(), "SELECT COUNT(*) FROM T01_DECLARANTES").at(0).CLng(), 3);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bases.Usuario()) + ".anterior"));
    EXPECT_EQ(Estado().recientes.size(), 3u);
    EXPECT_EQ(MDIQV::Instancia()->windowTitle(), "Máquinas recreativas y de azar");
}

TEST_F(CopiaSeguridad, LaCopiaRecibeLasPropiedadesDeLaVentana) {
    Abrir();
    // A name that does not exist yet, so the file found at the end can only come from the backup
    // command.
    const QString destino = QString::fromStdString(copia.CarpetaConSeparador()) + "mia.mdb";
    pantalla.archivoElegido = destino;
    Entrada("mnuBackup")->trigger();
    ASSERT_EQ(pantalla.peticiones.size(), 1u);
    EXPECT_EQ(pantalla.peticiones[0].propuesta, carpeta.filePath("backups/RIZIVIRI_bak.mdb"));
    // The dialog belongs to the main window and proposes the same file name as the restore.
    EXPECT_EQ(pantalla.peticiones[0].propietaria, MDIQV::Instancia());
    EXPECT_TRUE(QFile::exists(destino));
}

}  // namespace
