// Every way between the task windows, walked twice as a user would: after
// each step no window class has more than one live instance, the main window
// is as large as its own size and the task windows in it need and stays on
// its screen, and a way that ends in the main window leaves no window behind
// and the menus on.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/shell/en_pantalla.h"

namespace {

using GeneralQV::PuntosModales::Preparar;

// One step: what the user does, and the window it leads to (none: the main
// window alone).
struct Paso {
    const char* accion;
    std::function<void()> hacer;
    const char* destino;
};

struct Camino {
    const char* nombre;
    std::vector<Paso> pasos;
};

class Navegacion : public Pruebas::PruebaVentanasDeclaraciones, public ::testing::WithParamInterface<Camino> {
public:
    static std::vector<Camino> Caminos();

protected:
    void SetUp() override {
        PruebaVentanasDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        const std::string csde = std::to_string(gDeclarante().CSDE);
        Tasa("B", 2024, 1, 9150, 500);
        Declaracion(2024, 1, "BS0001");
        Censo(gDeclarante().CSDE, "BS0001");
        // Two additions in a row: the second is an incidence of the theoretical census.
        for (int periodo : {1, 2}) {
            Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_CTADOM, "
                "T05_TOTMAQ) VALUES (" + csde + ", 2024, " + std::to_string(periodo) +
                ", 'A', 'ES9121000418450200051332', 1)");
            Sql("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) "
                "SELECT MAX(T05_CSCD), 'BS0001', ' ' FROM T05_DECLARACIONES_73K");
        }
        // A size of its own smaller than the task windows, in the lowest
        // right corner of its screen where it shows whole: each window
        // makes it grow and move.
        MDIQV* principal = MDIQV::Instancia();
        principal->resize(600, 450);
        Pruebas::AbajoALaDerecha(*principal);
        propia_ = principal->size();
    }

    // The window of that name: a task window in the main window or a
    // dialog over it.
    static QWidget* Ventana(const char* nombre) {
        if (QWidget* tarea = Tarea(nombre)) return tarea;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName() == QLatin1String(nombre) && ventana->isVisible()) return ventana;
        return nullptr;
    }
    static void Pulsar(const char* ventana, const char* control) {
        QWidget* abierta = Ventana(ventana);
        ASSERT_NE(abierta, nullptr) << ventana;
        QTest::mouseClick(Hijo<QWidget>(abierta, control), Qt::LeftButton);
    }
    static void Menu(const char* entrada) { Entrada(entrada)->trigger(); }

    // The live windows of each class of the program, those on their way out gone first.
    static std::map<std::string, int> Instancias() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::map<std::string, int> vivas;
        for (QWidget* ventana : QApplication::allWidgets()) {
            const std::string clase = ventana->metaObject()->className();
            if (clase.rfind("frmQV", 0) == 0) ++vivas[clase];
        }
        return vivas;
    }

    // The main window's own size grown as far as each task window in it
    // needs, within its screen, and the whole of it on that screen.
    void TamanoJusto() const {
        const MDIQV* principal = MDIQV::Instancia();
        const QSize alrededor = principal->size() - principal->Marco()->size();
        QSize tamano = propia_;
        for (const QMdiSubWindow* hija : principal->Marco()->subWindowList())
            if (hija->isVisible()) tamano = tamano.expandedTo(hija->size() + alrededor);
        EXPECT_EQ(principal->size(), tamano.boundedTo(Pruebas::MayorEnPantalla(*principal)));
        EXPECT_TRUE(Pruebas::EnteraEnPantalla(*principal));
    }

    void Comprobar(const Paso& paso) {
        TamanoJusto();
        const std::map<std::string, int> vivas = Instancias();
        for (const auto& [clase, cuantas] : vivas) EXPECT_LE(cuantas, 1) << clase;
        if (!paso.destino) {
            std::string quedan;
            for (const auto& viva : vivas) quedan += viva.first + ' ';
            EXPECT_EQ(quedan, "");
            EXPECT_EQ(TareasAbiertas(), 0);
            EXPECT_TRUE(MenuActivo("mnuDeclarante"));
            EXPECT_TRUE(MenuActivo("mnuUtil"));
            return;
        }
        EXPECT_NE(Ventana(paso.destino), nullptr) << paso.destino;
        // A dialog stands over the one list that opened it.
        EXPECT_EQ(TareasAbiertas(), 1);
        EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    }

    QSize propia_;
};

std::vector<Camino> Navegacion::Caminos() {
    const char* const lista073 = "frmQVListaDeclaraciones";
    const char* const lista73K = "frmQVListaDeclaraciones_73K";
    const char* const selector = "frmQVListaDeclarantes";
    const char* const declarante = "frmQVDeclarante";
    const char* const censo = "frmQVListaCenso";
    const char* const teorico = "frmQVCensoTeorico";
    const char* const generacion = "frmQVGenDec";
    const char* const lotes = "frmQVImpVar";

    const Paso abrir073{"reciente, forma 073", [] { Preparar("frmQVOptDecl", 0); Menu("d1"); }, lista073};
    const Paso abrir73K{"reciente, forma 73K", [] { Preparar("frmQVOptDecl", 1); Menu("d1"); }, lista73K};
    const Paso salir073{"Salir de la lista 073", [=] { Pulsar(lista073, "cmdCerrarDec"); }, selector};
    const Paso salir73K{"Salir de la lista 73K", [=] { Pulsar(lista73K, "cmdCerrarDec"); }, selector};
    const Paso cancelarSelector{"Cancelar el selector", [=] { Pulsar(selector, "cmdCancelar"); }, nullptr};
    auto pulsar = [](const char* accion, const char* ventana, const char* control, const char* destino) {
        return Paso{accion, [=] { Pulsar(ventana, control); }, destino};
    };
    // A click whose dialog (a modal point) is answered beforehand.
    auto respondido = [](const char* accion, const char* punto, const QVariant& respuesta, const char* ventana,
                         const char* control, const char* destino) {
        return Paso{accion, [=] { Preparar(punto, respuesta); Pulsar(ventana, control); }, destino};
    };
    const Paso generar073 =
        respondido("Generar, desde el censo", "frmQVOptGen", "Censo", lista073, "cmdGenerarDec", generacion);
    // The frame's close button, which goes where the window's own close or cancel goes.
    auto marco = [](const char* ventana, const char* destino) {
        return Paso{"cerrar por el marco", [=] { Ventana(ventana)->parentWidget()->close(); }, destino};
    };

    return {
        {"EditorDeDeclaracion",
         {abrir073, pulsar("Datos", lista073, "cmddatdecla", "frmQVDeclaraciones"),
          pulsar("Cancelar", "frmQVDeclaraciones", "cmdCancelar", lista073), salir073, cancelarSelector}},
        {"DeclaranteDesdeLa073",
         {abrir073, pulsar("Declarante", lista073, "cmdDte", declarante),
          pulsar("Cancelar", declarante, "cmdCancelar", lista073), salir073, cancelarSelector}},
        {"CensoDesdeLa073",
         {abrir073, pulsar("Censo", lista073, "cmdCenso", censo), pulsar("Nueva", censo, "cmdNuevo", "frmQVCenso"),
          pulsar("Cancelar", "frmQVCenso", "cmdCancelar", censo), pulsar("Datos", censo, "cmdDatCenso", "frmQVCenso"),
          pulsar("Cancelar", "frmQVCenso", "cmdCancelar", censo), pulsar("Declarante", censo, "cmdDte", declarante),
          pulsar("Cancelar", declarante, "cmdCancelar", censo), pulsar("Salir", censo, "cmdCerrarDec", lista073),
          salir073, cancelarSelector}},
        {"NuevaDeclaracionCancelada",
         {abrir073, pulsar("Nueva", lista073, "cmdnuedecla", lista073),
          pulsar("Cancelar la nueva", lista073, "ImgNueva0", lista073), salir073, cancelarSelector}},
        {"GeneracionDesdeLa073",
         {abrir073, generar073,
          pulsar("Cancelar", generacion, "cmdCancelar", lista073), salir073, cancelarSelector}},
        {"ImpresionPorLotesHastaLa73K",
         {abrir073, pulsar("Imprimir varias", lista073, "cmdImpVarias", lotes),
          respondido("Cancelar, forma 73K", "frmQVOptDecl", 1, lotes, "cmdCancelar", lista73K),
          salir73K, cancelarSelector}},
        {"ImpresionPorLotesSinElegirForma",
         {abrir073, pulsar("Imprimir varias", lista073, "cmdImpVarias", lotes),
          respondido("Cancelar, la forma cerrada por su marco", "frmQVOptDecl", -1, lotes, "cmdCancelar", nullptr),
          abrir073, pulsar("Imprimir varias", lista073, "cmdImpVarias", lotes),
          pulsar("Todas a la derecha", lotes, "cmdTodosF", lotes),
          {"Aceptar e imprimir, la forma cerrada por su marco",
           [=] { Preparar("frmQVImp", {}); Preparar("frmQVOptDecl", -1); Pulsar(lotes, "cmdAceptar"); }, nullptr}}},
        {"DeclaranteDesdeLa73K",
         {abrir73K, pulsar("Declarante", lista73K, "cmdDte", declarante),
          pulsar("Cancelar", declarante, "cmdCancelar", lista73K), salir73K, cancelarSelector}},
        {"CensoTeoricoEIncidencias",
         {abrir73K, pulsar("Censo", lista73K, "cmdCenso", teorico), pulsar("Aceptar", teorico, "cmdAceptar", lista73K),
          pulsar("Censo", lista73K, "cmdCenso", teorico),
          {"Esc", [=] { QTest::keyClick(Ventana(teorico), Qt::Key_Escape); }, lista73K},
          pulsar("Censo", lista73K, "cmdCenso", teorico),
          pulsar("Incidencias", teorico, "cmdIncidencias", "frmQVCensoIncidencia"),
          pulsar("Aceptar", "frmQVCensoIncidencia", "cmdAceptar", lista73K), salir73K, cancelarSelector}},
        {"MaquinasDeLa73K",
         {abrir73K, pulsar("Máquinas", lista73K, "cmdMaquinas", "frmQVListaMaquinas_73K"),
          pulsar("Cerrar", "frmQVListaMaquinas_73K", "cmdCerrarDec", lista73K),
          pulsar("Máquinas", lista73K, "cmdMaquinas", "frmQVListaMaquinas_73K"),
          // From outside its own commands the way leads to the main window.
          marco("frmQVListaMaquinas_73K", nullptr)}},
        {"MaquinaNuevaEnUnaDeclaracionNuevaDeLa73K",
         {abrir73K, pulsar("Nueva", lista73K, "cmdnuedecla", lista73K), pulsar("Alta", lista73K, "optA", lista73K),
          {"La cuenta",
           [=] {
               const char* const grupos[] = {"ES91", "2100", "0418", "4502", "0005", "1332"};
               for (int i = 0; i < 6; ++i)
                   Teclear(Hijo(Ventana(lista73K), ("txtIban" + std::to_string(i + 1)).c_str()),
                           QLatin1String(grupos[i]));
           },
           lista73K},
          pulsar("Máquinas", lista73K, "cmdMaquinas", "frmQVListaMaquinas_73K"),
          pulsar("Nueva máquina", "frmQVListaMaquinas_73K", "cmdnuedecla", "frmQVListaMaquinas_73K"),
          {"Un permiso y Aceptar",
           [] {
               Teclear(Hijo(Ventana("frmQVListaMaquinas_73K"), "txtNumPer"), QStringLiteral("BS0002"));
               Pulsar("frmQVListaMaquinas_73K", "cmdAceptar");
           },
           "frmQVListaMaquinas_73K"},
          pulsar("Salir", "frmQVListaMaquinas_73K", "cmdCerrarDec", lista73K), salir73K, cancelarSelector}},
        {"GeneracionDesdeLa73K",
         {abrir73K,
          respondido("Gen. Maq, desde el censo", "frmQVOptGen", "Censo", lista73K, "cmdGenMaq", generacion),
          pulsar("Cancelar", generacion, "cmdCancelar", lista73K), salir73K, cancelarSelector}},
        {"CierresPorElMarco",
         {abrir073, pulsar("Datos", lista073, "cmddatdecla", "frmQVDeclaraciones"),
          marco("frmQVDeclaraciones", lista073), pulsar("Censo", lista073, "cmdCenso", censo),
          pulsar("Declarante", censo, "cmdDte", declarante), marco(declarante, censo), marco(censo, lista073),
          generar073,
          marco(generacion, lista073), pulsar("Imprimir varias", lista073, "cmdImpVarias", lotes), marco(lotes, nullptr),
          abrir73K, marco(lista73K, nullptr), {"Abrir declarante", [] { Menu("mnuAbrDec"); }, selector},
          marco(selector, nullptr)}},
        {"SelectorHastaLa073",
         {{"Abrir declarante", [] { Menu("mnuAbrDec"); }, selector},
          respondido("Aceptar, forma 073", "frmQVOptDecl", 0, selector, "cmdAceptar", lista073),
          salir073, cancelarSelector}},
        {"DesdeElPrincipal",
         {{"Nuevo declarante", [] { Menu("mnuNuedec"); }, declarante},
          pulsar("Cancelar", declarante, "cmdCancelar", nullptr),
          {"Borrar declarante", [] { Menu("mnuEliDec"); }, selector}, cancelarSelector,
          {"Borrar declarante", [] { Menu("mnuEliDec"); }, selector},
          respondido("Aceptar, el borrado rechazado", "Mensaje", 2, selector, "cmdAceptar", nullptr),
          {"Abrir declarante", [] { Menu("mnuAbrDec"); }, selector},
          respondido("Aceptar, la forma cerrada por su marco", "frmQVOptDecl", -1, selector, "cmdAceptar", nullptr),
          {"Exportar", [] { Menu("mnuExport"); }, "frmQVExpDeclarantes"},
          pulsar("Todos a la derecha", "frmQVExpDeclarantes", "cmdTodosF", "frmQVExpDeclarantes"),
          pulsar("Aceptar", "frmQVExpDeclarantes", "cmdAceptar", "frmQVFicheroAExportar"),
          pulsar("Cancelar", "frmQVFicheroAExportar", "cmdCancelar", nullptr),
          {"Importar", [] { Menu("mnuImportDec"); }, "frmQVImpDeclarantes"},
          pulsar("Cancelar", "frmQVImpDeclarantes", "cmdCancelar", nullptr),
          {"reciente, la forma cerrada por su marco", [] { Preparar("frmQVOptDecl", -1); Menu("d1"); }, nullptr}}},
    };
}

TEST_P(Navegacion, CadaVentanaUnaVezYNingunaAlVolverAlPrincipal) {
    const Camino& camino = GetParam();
    ASSERT_EQ(camino.pasos.back().destino, nullptr) << "a way ends in the main window";
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        for (const Paso& paso : camino.pasos) {
            SCOPED_TRACE(std::to_string(vuelta) + ": " + paso.accion);
            paso.hacer();
            Comprobar(paso);
            if (HasFailure()) return;
        }
    }
}

// Closing the main window closes each task window through its own close
// or cancel; none of them brings up, on its way out, the window it would
// go back to. Each case walks the first steps of a way to a window whose
// close from outside goes back to another.
TEST_F(Navegacion, CerrarLaVentanaPrincipalNoAbreLaVentanaDeVuelta) {
    const struct {
        const char* camino;
        std::size_t pasos;
        const char* vuelta;
    } casos[] = {
        {"EditorDeDeclaracion", 2, "frmQVListaDeclaraciones"},
        {"DeclaranteDesdeLa073", 2, "frmQVListaDeclaraciones"},
        {"CensoDesdeLa073", 2, "frmQVListaDeclaraciones"},
        {"CensoDesdeLa073", 3, "frmQVListaCenso"},
        {"GeneracionDesdeLa073", 2, "frmQVListaDeclaraciones"},
        {"DeclaranteDesdeLa73K", 2, "frmQVListaDeclaraciones_73K"},
    };
    const std::vector<Camino> caminos = Caminos();
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.camino) + " " + std::to_string(caso.pasos));
        if (!MDIQV::Instancia()) Principal();
        const auto camino = std::find_if(caminos.begin(), caminos.end(),
                                         [&](const Camino& c) { return QLatin1String(c.nombre) == QLatin1String(caso.camino); });
        ASSERT_NE(camino, caminos.end());
        for (std::size_t i = 0; i < caso.pasos; ++i) camino->pasos[i].hacer();
        const char* abierta = camino->pasos[caso.pasos - 1].destino;
        ASSERT_NE(Ventana(abierta), nullptr) << abierta;

        EXPECT_TRUE(MDIQV::Instancia()->close());
        // What is alive before Qt deletes the windows that went.
        std::map<std::string, int> vivas;
        for (QWidget* ventana : QApplication::allWidgets()) ++vivas[ventana->metaObject()->className()];
        EXPECT_EQ(vivas.count(caso.vuelta), 0u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MDIQV::Instancia(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Caminos, Navegacion, ::testing::ValuesIn(Navegacion::Caminos()),
                         [](const ::testing::TestParamInfo<Camino>& info) { return std::string(info.param.nombre); });

// The main window grows for a list larger than its work area and takes its
// own size back when the list is made smaller again or left for the
// declarant chooser, which fits it, with the window that stays in the middle
// of it again.
TEST_F(Navegacion, AlVolverDeUnaListaAlSelectorLaPrincipalRecuperaSuTamano) {
    MDIQV* principal = MDIQV::Instancia();
    const QWidget* area = principal->centralWidget();
    Menu("mnuAbrDec");
    const QWidget* selector = Ventana("frmQVListaDeclarantes")->parentWidget();
    // Just room for the chooser, as far as its screen has it, as the window
    // system gives it.
    principal->resize((principal->size() - area->size() + selector->size() + QSize(4, 4))
                          .boundedTo(Pruebas::MayorEnPantalla(*principal)));
    principal->move(principal->screen()->availableGeometry().topLeft());
    QCoreApplication::processEvents();
    const QRect propia = principal->geometry();
    Preparar("frmQVOptDecl", 0);
    Pulsar("frmQVListaDeclarantes", "cmdAceptar");
    ASSERT_NE(Ventana("frmQVListaDeclaraciones"), nullptr);
    const QRect lista = Ventana("frmQVListaDeclaraciones")->parentWidget()->geometry();
    // The new-declaration panel makes the list taller than the chooser; its
    // cancel gives the room back, the list where it was.
    Pulsar("frmQVListaDeclaraciones", "cmdnuedecla");
    ASSERT_NE(principal->size(), propia.size());
    Pulsar("frmQVListaDeclaraciones", "ImgNueva0");
    EXPECT_EQ(principal->geometry(), propia);
    EXPECT_EQ(Ventana("frmQVListaDeclaraciones")->parentWidget()->geometry(), lista);

    // The form-73K list, wider than the chooser, left for it.
    Pulsar("frmQVListaDeclaraciones", "cmdCerrarDec");
    ASSERT_NE(Ventana("frmQVListaDeclarantes"), nullptr);
    Preparar("frmQVOptDecl", 1);
    Pulsar("frmQVListaDeclarantes", "cmdAceptar");
    ASSERT_NE(Ventana("frmQVListaDeclaraciones_73K"), nullptr);
    ASSERT_NE(principal->size(), propia.size());
    Pulsar("frmQVListaDeclaraciones_73K", "cmdCerrarDec");
    ASSERT_NE(Ventana("frmQVListaDeclarantes"), nullptr);
    EXPECT_EQ(principal->geometry(), propia);
    selector = Ventana("frmQVListaDeclarantes")->parentWidget();
    EXPECT_TRUE(area->rect().contains(selector->geometry()));
    EXPECT_LE(std::abs(selector->geometry().center().x() - area->rect().center().x()), 1);
}

}  // namespace
