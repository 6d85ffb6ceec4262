/*
 * Tests how a task window is loaded, shown again, brought back to the front and closed inside the
 * MDI main window. A small task window writes its steps to a static list, which the tests compare
 * with the expected order, together with the open tasks and the state of the menus. The list and
 * the switch that makes loading fail are static because the window is made inside
 * VentanaTarea::Mostrar, where a test cannot reach it beforehand. SetUp resets both, since they
 * outlive each test.
 */
#include "Cliente/shell/formularios/ventana_tarea.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

#include "Comun/error_ejecucion.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/Cliente/shell/ventanas_de_tarea.h"

namespace {

using Activacion = GeneralQV::VentanaTarea::Activacion;

// A task window that writes down each step of its show.
class frmQVTareaDePrueba : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Passes a way to make the window, not a window, so that the base class can go back to one
    // already loaded without making another. The text in etiqueta heads the description of an
    // error raised while loading.
    static void Mostrar(Activacion activacion, const char* etiqueta = nullptr) {
        VentanaTarea::Mostrar([activacion] { return new frmQVTareaDePrueba(activacion); }, etiqueta);
    }

    static inline std::vector<std::string> pasos;
    static inline bool cargaFalla = false;

protected:
    bool CerrarDesdeFuera() override { return true; }
    void Form_Load() override {
        pasos.push_back("Form_Load");
        // The step is written down before the error, so a failed load still leaves Form_Load in
        // the list.
        if (cargaFalla) Comun::LanzarError(53, "No se encuentra el archivo");
    }
    void Form_Activate() override { pasos.push_back("Form_Activate"); }
    void AlReanudar() override { pasos.push_back("AlReanudar"); }

private:
    explicit frmQVTareaDePrueba(Activacion activacion) : VentanaTarea("frmQVTareaDePrueba", activacion) {
        // The frame size test depends on this minimum: 300 x 200 of content makes a frame of 312 x
        // 242.
        setMinimumSize(300, 200);
    }
};

class MostrarVentanaTarea : public Pruebas::ProgramaPrueba, protected Pruebas::VentanasDeTarea {
protected:
    void SetUp() override {
        ProgramaPrueba::SetUp();
        Rutas();
        frmQVTareaDePrueba::pasos.clear();
        frmQVTareaDePrueba::cargaFalla = false;
        principal = new MDIQV;
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }

    // The first toolbar button is on while no task window is open.
    static bool MenusActivos() { return Boton(1)->isEnabled(); }

    MDIQV* principal = nullptr;
};

TEST_F(MostrarVentanaTarea, UnaCargaQueFallaNoDejaVentanaYDejaLosMenusComoEstaban) {
    frmQVTareaDePrueba::cargaFalla = true;
    try {
        frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse, "frmQVTareaDePrueba.Mostrar\n");
        // Reached only when the load raises no error, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "la carga no falló";
    } catch (const Comun::ErrorEjecucion& error) {
        EXPECT_EQ(error.Number, 53);
        EXPECT_EQ(error.Description, "frmQVTareaDePrueba.Mostrar\nNo se encuentra el archivo");
    }
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenusActivos());
    // After a failed load neither Form_Activate nor AlReanudar may follow.
    EXPECT_EQ(frmQVTareaDePrueba::pasos, std::vector<std::string>{"Form_Load"});
}

TEST_F(MostrarVentanaTarea, SeCargaUnaVezYMostrarlaOtraVezVuelveALaCargada) {
    struct Caso {
        Activacion activacion;
        std::vector<std::string> pasos;
    };
    // Steps of two calls to Mostrar in a row. The first gives Form_Load and Form_Activate; the
    // second loads nothing and gives AlReanudar, followed by another Form_Activate only with
    // AlVolver.
    const Caso casos[] = {
        {Activacion::AlMostrarse, {"Form_Load", "Form_Activate", "AlReanudar"}},
        {Activacion::AlVolver, {"Form_Load", "Form_Activate", "AlReanudar", "Form_Activate"}},
    };
    for (const Caso& caso : casos) {
        frmQVTareaDePrueba::pasos.clear();
        frmQVTareaDePrueba::Mostrar(caso.activacion);
        EXPECT_FALSE(MenusActivos());
        frmQVTareaDePrueba::Mostrar(caso.activacion);
        EXPECT_EQ(TareasAbiertas(), 1);
        EXPECT_EQ(frmQVTareaDePrueba::pasos, caso.pasos);
        // Closes the frame around the task window, so the next case starts with none loaded and
        // expects Form_Load again.
        Tarea("frmQVTareaDePrueba")->parentWidget()->close();
        EXPECT_EQ(TareasAbiertas(), 0);
        EXPECT_TRUE(MenusActivos());
    }
}

TEST_F(MostrarVentanaTarea, SoloLaQueSigueSusActivacionesSeActivaAlVolverAlFrente) {
    for (Activacion activacion : {Activacion::AlMostrarse, Activacion::AlVolver}) {
        frmQVTareaDePrueba::Mostrar(activacion);
        QMdiSubWindow* marco = qobject_cast<QMdiSubWindow*>(Tarea("frmQVTareaDePrueba")->parentWidget());
        QMdiSubWindow* otra = principal->Marco()->addSubWindow(new QWidget);
        otra->show();
        principal->Marco()->setActiveSubWindow(otra);
        // Cleared once the other window is in front, so that only the steps of the return are
        // counted.
        frmQVTareaDePrueba::pasos.clear();
        principal->Marco()->setActiveSubWindow(marco);
        EXPECT_EQ(frmQVTareaDePrueba::pasos.size(), activacion == Activacion::AlVolver ? 1u : 0u);
        delete otra;
        // A window left open would be taken up again by the next Mostrar, still with the
        // activation of this round.
        marco->close();
    }
}

// Asked for again while it is closing, before Qt deletes it: a new window
// loads and is on screen, the one on its way out is not taken for it.
TEST_F(MostrarVentanaTarea, PedidaMientrasSeCierraAbreUnaNuevaVisible) {
    frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse);
    // A QPointer turns null when its object is deleted, which tells a window that is closing from
    // one already gone.
    QPointer<GeneralQV::VentanaTarea> saliente = GeneralQV::VentanaTarea::Cargada("frmQVTareaDePrueba");
    ASSERT_FALSE(saliente.isNull());
    saliente->parentWidget()->close();
    // Closing only leaves the deletion pending: the object must still exist here, or the case
    // under test would not arise.
    ASSERT_FALSE(saliente.isNull());
    frmQVTareaDePrueba::pasos.clear();

    frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse);
    GeneralQV::VentanaTarea* nueva = GeneralQV::VentanaTarea::Cargada("frmQVTareaDePrueba");
    ASSERT_NE(nueva, nullptr);
    EXPECT_NE(nueva, saliente.data());
    EXPECT_TRUE(nueva->isVisible());
    EXPECT_EQ(frmQVTareaDePrueba::pasos, (std::vector<std::string>{"Form_Load", "Form_Activate"}));
    EXPECT_FALSE(MenusActivos());
    // Carries out the pending deletions now, without an event loop. The old window goes, and the
    // name must still lead to the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(saliente.isNull());
    EXPECT_EQ(Tarea("frmQVTareaDePrueba"), nueva);
}

// While the main window closes, the windows it closes bring up no other;
// once a window refused to close, and the main window stays, a window opens
// again as it should.
TEST_F(MostrarVentanaTarea, MientrasLaPrincipalSeCierraNoSeAbreNinguna) {
    // Asks for a task window from within its own closing, which happens while the main window
    // closes.
    class Volvedora : public QWidget {
        void closeEvent(QCloseEvent* evento) override {
            frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse);
            evento->accept();
        }
    };
    // Refuses to close, so the main window's close returns false and it stays open.
    class Conservadora : public QWidget {
        void closeEvent(QCloseEvent* evento) override { evento->ignore(); }
    };
    principal->Marco()->addSubWindow(new Volvedora)->show();
    principal->Marco()->addSubWindow(new Conservadora)->show();

    EXPECT_FALSE(principal->close());
    // The request made during the close did not even get as far as Form_Load.
    EXPECT_TRUE(frmQVTareaDePrueba::pasos.empty());
    EXPECT_TRUE(principal->isVisible());

    frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse);
    // Opening is blocked only during the attempt to close: if the block outlasted the refusal,
    // this list would be empty.
    EXPECT_EQ(frmQVTareaDePrueba::pasos, (std::vector<std::string>{"Form_Load", "Form_Activate"}));
    EXPECT_NE(Tarea("frmQVTareaDePrueba"), nullptr);
}

TEST_F(MostrarVentanaTarea, ElMarcoMideElContenidoMasSusBordesYSuTitulo) {
    frmQVTareaDePrueba::Mostrar(Activacion::AlMostrarse);
    // 180 twips of borders and 450 of title bar, at 15 twips a pixel.
    EXPECT_EQ(Tarea("frmQVTareaDePrueba")->parentWidget()->size(), QSize(300 + 12, 200 + 12 + 30));
}

}  // namespace

#include "ventana_tarea_test.moc"
