// The finish of the task windows as a user sees them, in Spanish and in
// Basque: no line runs through a text, texts on one line stand apart, no
// caption fills its button, lists show their cells and rows whole and their
// figures off the border, no empty band at a window's foot, read-only values
// read as clearly as any other, only the box with the focus shows a
// selection, and Ctrl+Z in the numeric box brings back the number that was
// there. And how they stand on the screen: none reaches past it, a task
// window's frame is of one size, and what is only read closes on Enter.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/generacion/frmQVOptGen.h"
#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/intercambio/frmQVExpDeclarantes.h"
#include "Cliente/intercambio/frmQVFicheroAExportar.h"
#include "Cliente/shell/mensajes/frmQVGestErrores.h"
#include "Cliente/shell/mensajes/frmQVMsgBox.h"
#include "Cliente/shell/principal/frmQVAbout.h"
#include "Cliente/shell/principal/frmQVIdioma.h"
#include "Cliente/shell/principal/frmQVPreferencias.h"
#include "Cliente/shell/version/frmQVSinConexion.h"
#include "Cliente/shell/version/frmQVVersionCheck.h"
#include "Cliente/impresion/ordenes_listas.h"
#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declaraciones/frmQVDeclaraciones.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVListaDeclarantes.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "Cliente/intercambio/frmQVImpDeclarantes.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/shell/acabado.h"
#include "tests/Cliente/shell/en_pantalla.h"

namespace {

using namespace Pruebas::Acabado;

// What a window's foot may keep below its lowest control: its layout's margin.
constexpr int kPieMaximo = 30;

class AcabadoVentanas : public Pruebas::PruebaVentanasDeclaraciones {
protected:
    void SetUp() override {
        PruebaVentanasDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        gCenso() = cQVCenso{};
        declarante_ = gDeclarante().CSDE;
        // The longest municipality and province names of the reference data.
        Declarante(Pruebas::NifConLetra(2), "RECREATIVOS PEÑA", "OB12346", kProvinciaPropia, "HARRIZURI/PEÑALBERA");
        Declarante(Pruebas::NifConLetra(3), "OPERADORA TRES", "OB12347", kProvinciaPropia, "SANTA OLAIA DE VALDORA");
        Declarante(Pruebas::NifConLetra(4), "OPERADORA CUATRO", "OB12348", 38, "SANTA CRUZ DE TENERIFE");
        for (int periodo = 1; periodo <= 4; ++periodo) Declaracion(2024, periodo, "BS0001", 2, 1234567, 123456);
        Declaracion(2024, 4, "BS0002", 2, 1234567, 123456);
        Censo(declarante_, "BS0001");
        Censo(declarante_, "BS0002");
        Sql("UPDATE T04_CENSO SET T04_NOMMOD = 'RECREATIVA', T04_NUMREG = 'R1234567', T04_SERIE = 'S1'");
        // Machines added, withdrawn, refused and added again, on a 20-digit
        // account: the theoretical census finds incidences in them.
        Declaracion73K(10, 2013, 1, "A", {{"BS0001", " "}, {"BS0002", " "}, {"BS0004", " "}});
        Declaracion73K(12, 2013, 3, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
        Declaracion73K(15, 2014, 1, "M", {{"BS0002", "B"}, {"BS0003", "A"}});
        Declaracion73K(17, 2014, 2, "M", {{"BS0002", "A"}, {"BS0005", "A"}});
    }
    void TearDown() override {
        gDeclaraciones_73K() = cQVDeclaraciones_73K{};
        gMaquinas_73K() = cQVMaquinas_73K{};
        gGenDec() = cQVGenDec{};
        gCenso() = cQVCenso{};
        PruebaVentanasDeclaraciones::TearDown();
    }

    void Declaracion73K(int clave, int ejercicio, int periodo, const char* movimiento,
                        std::initializer_list<std::pair<const char*, const char*>> maquinas) const {
        Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSCD, T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, "
            "T05_CTADOM, T05_TOTMAQ) VALUES (" +
            std::to_string(clave) + ", " + std::to_string(declarante_) + ", " + std::to_string(ejercicio) + ", " +
            std::to_string(periodo) + ", '" + movimiento + "', '21000418450200051332', " +
            std::to_string(maquinas.size()) + ")");
        for (const auto& [permiso, marca] : maquinas)
            Sql("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (" + std::to_string(clave) +
                ", '" + permiso + "', '" + marca + "')");
    }

    static QWidget* Elegidor() {
        gListaDeclarantes().Modo = 0;
        frmQVListaDeclarantes::Mostrar();
        return Tarea("frmQVListaDeclarantes");
    }
    static QWidget* Importacion() {
        frmQVImpDeclarantes::Mostrar();
        return Tarea("frmQVImpDeclarantes");
    }
    static QWidget* Exportacion() {
        frmQVFicheroAExportar::Mostrar();
        return Tarea("frmQVFicheroAExportar");
    }
    static QWidget* Lista073() {
        frmQVListaDeclaraciones::Mostrar();
        return Tarea("frmQVListaDeclaraciones");
    }
    QWidget* Editor073() {
        cQVDeclaraciones& d = gDeclaraciones();
        d.CSCI = Consulta("SELECT MIN(T02_CSCI) FROM T02_RelacionDeclaraciones")[0].CLng();
        d.Ejercicio = 2024;
        d.Periodo = 1;
        d.NUMPER = QStringLiteral("BS0001");
        d.InicializarDatos();
        frmQVDeclaraciones::Mostrar();
        return Tarea("frmQVDeclaraciones");
    }
    static QWidget* ListaCenso() {
        ComandosCenso::Censo();
        return Tarea("frmQVListaCenso");
    }
    static QWidget* EditorCenso() {
        ComandosCenso::Censo();
        Pulsar(Tarea("frmQVListaCenso"), "cmdNuevo");
        return Tarea("frmQVCenso");
    }
    static QWidget* Lista73K() {
        Domiciliacion::MostrarListaDeclaraciones_73K();
        return Tarea("frmQVListaDeclaraciones_73K");
    }
    static QWidget* Maquinas73K() {
        Pulsar(Lista73K(), "cmdMaquinas");
        return Tarea("frmQVListaMaquinas_73K");
    }
    // The modal windows outside the main window, by name.
    static QWidget* Dialogo(const char* nombre) {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName() == QLatin1String(nombre) && ventana->isVisible()) return ventana;
        return nullptr;
    }
    static QWidget* CensoTeorico() {
        ComandosCenso::CensoTeorico(2014, 2);
        return Dialogo("frmQVCensoTeorico");
    }
    static QWidget* Incidencias() {
        Pulsar(CensoTeorico(), "cmdIncidencias");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Dialogo("frmQVCensoIncidencia");
    }
    // The form-073 generation, from the census or from earlier declarations.
    QWidget* Generacion(const char* origen) {
        gGenDec() = cQVGenDec{};
        gListaDeclaraciones().RellenarDeclaraciones(0, 0);
        GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptGen"), QString::fromLatin1(origen));
        ComandosGeneracion::OpcionesGeneracion(MDIQV::Instancia(), [] {});
        return Tarea("frmQVGenDec");
    }
    // The batch print of form-073 declarations, from the last quarter's first one.
    QWidget* ImpresionVarias() {
        gGenDec() = cQVGenDec{};
        const auto clave = Consulta("SELECT MIN(T02_CSCI) FROM T02_RelacionDeclaraciones WHERE T02_PERIODO = 4")[0];
        OrdenesImpresion::ImprimirVarias073(QString::number(clave.CLng()), QStringLiteral("BS0001"), [] {});
        return Tarea("frmQVImpVar");
    }
    static QWidget* EditorDeclarante() {
        gDeclarante().Modo = 0;
        gDeclarante().InicializaDatos();
        frmQVDeclarante::Mostrar();
        return Tarea("frmQVDeclarante");
    }

    struct Ventana {
        const char* nombre;
        std::function<QWidget*()> abrir;
        // Whether its foot holds only its layout's margin: the import window
        // keeps room there for the error-log notice of a run.
        bool pieLibre = true;
        // Whether it fits the tests' screen of 800 x 600 with its frame, so
        // that its lists show whole: the machine list needs the 768 pixels
        // of the smallest screen the program is made for.
        bool cabeEnPantalla = true;
    };
    std::vector<Ventana> Ventanas() {
        return {{"frmQVListaDeclarantes", Elegidor},       {"frmQVImpDeclarantes", Importacion, false},
                {"frmQVListaDeclaraciones", Lista073},     {"frmQVDeclaraciones", [this] { return Editor073(); }},
                {"frmQVListaCenso", ListaCenso},           {"frmQVCenso", EditorCenso},
                {"frmQVDeclarante", EditorDeclarante},     {"frmQVListaDeclaraciones_73K", Lista73K},
                {"frmQVListaMaquinas_73K", Maquinas73K, true, false},
                {"frmQVCensoTeorico", CensoTeorico},
                {"frmQVCensoIncidencia", Incidencias},     {"frmQVGenDec censo", [this] { return Generacion("Censo"); }},
                {"frmQVGenDec antiguas", [this] { return Generacion("Antiguas"); }},
                {"frmQVImpVar", [this] { return ImpresionVarias(); }}};
    }

    // The program's own dialogs, as their commands show them, modal over the
    // main window, and the export windows.
    static std::vector<Ventana> Dialogos() {
        auto dialogo = [](QWidget* ventana) {
            ventana->setAttribute(Qt::WA_DeleteOnClose);
            if (qobject_cast<QDialog*>(ventana)) ventana->setWindowModality(Qt::ApplicationModal);
            ventana->show();
            return ventana;
        };
        return {
            {"frmQVOptGen", [=] { return dialogo(new frmQVOptGen(MDIQV::Instancia())); }},
            {"frmQVOptDecl", [=] { return dialogo(new frmQVOptDecl(MDIQV::Instancia())); }},
            {"frmQVImp", [=] { return dialogo(new frmQVImp(MDIQV::Instancia())); }},
            {"frmQVIdioma", [=] { return dialogo(new frmQVIdioma(MDIQV::Instancia())); }},
            {"frmQVAbout", [=] { return dialogo(new frmQVAbout(MDIQV::Instancia())); }},
            {"frmQVSinConexion", [=] { return dialogo(new frmQVSinConexion(MDIQV::Instancia())); }},
            {"frmQVPreferencias", [=] { return dialogo(new frmQVPreferencias); }},
            {"frmQVGestErrores", [=] { return dialogo(new frmQVGestErrores(MDIQV::Instancia())); }},
            {"frmQVGestErrores desplegado", [=] {
                 QWidget* ventana = dialogo(new frmQVGestErrores(MDIQV::Instancia()));
                 Pulsar(ventana, "cmdMas");
                 return ventana;
             }},
            {"frmQVMsgBox", [=] {
                 return dialogo(new frmQVMsgBox(QStringLiteral("¿Está seguro de querer borrar el declarante?"),
                                                QStringLiteral("Tarvelo"), false, MDIQV::Instancia()));
             }},
            {"frmQVExpDeclarantes", [] {
                 frmQVExpDeclarantes::Mostrar();
                 return Tarea("frmQVExpDeclarantes");
             }},
            {"frmQVFicheroAExportar", Exportacion},
        };
    }
    // The task windows and the dialogs.
    std::vector<Ventana> Todas() {
        std::vector<Ventana> ventanas = Ventanas();
        for (const Ventana& dialogo : Dialogos()) ventanas.push_back(dialogo);
        return ventanas;
    }

    // Closes the window as its frame's button does, and the lists an editor
    // goes back to; the declarant editor's cancel leaves the declarant it
    // reloads, which the next window needs.
    void Cerrar(QWidget* ventana) const {
        auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        marco ? marco->close() : ventana->close();
        for (int vuelta = 0; vuelta < 3 && TareasAbiertas() > 0; ++vuelta) MDIQV::Instancia()->Marco()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gDeclarante().CSDE = declarante_;
        gDeclarante().CargarDeclarante(declarante_);
    }
    static std::string Juntos(const QStringList& textos) { return textos.join(QLatin1Char(' ')).toStdString(); }

    // Each window, opened in Spanish and then in Basque, shows its texts whole
    // and apart, no line over them, no full button, its lists' cells and rows
    // whole and no empty band at its foot.
    void RevisarEnAmbasLenguas(const std::vector<Ventana>& ventanas) {
        for (const char* idioma : {"C", "E"}) {
            gFecha().IDI(QLatin1String(idioma));
            for (const Ventana& v : ventanas) {
                SCOPED_TRACE(std::string(idioma) + " " + v.nombre);
                QWidget* ventana = v.abrir();
                ASSERT_NE(ventana, nullptr);
                EXPECT_EQ(Juntos(Pruebas::TextosCortados(*ventana)), "");
                EXPECT_EQ(Juntos(LineasSobreTextos(*ventana)), "");
                EXPECT_EQ(Juntos(TextosJuntos(*ventana)), "");
                EXPECT_EQ(Juntos(BotonesLlenos(*ventana)), "");
                for (QTreeView* lista : ventana->findChildren<QTreeView*>())
                    if (lista->isVisible()) {
                        EXPECT_EQ(Juntos(CeldasCortadas(*lista)), "") << lista->objectName().toStdString();
                        if (v.cabeEnPantalla) {
                            EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "") << lista->objectName().toStdString();
                        }
                    }
                if (v.pieLibre) {
                    EXPECT_LE(BandaAlPie(*ventana), kPieMaximo);
                }
                Cerrar(ventana);
            }
        }
    }

    std::int32_t declarante_ = 0;
};

TEST_F(AcabadoVentanas, TextosEnterosYApartadosEnAmbasLenguas) {
    Principal();
    RevisarEnAmbasLenguas(Ventanas());
}

// The program's own dialogs and the export windows, in both languages: the
// same finish as the task windows.
TEST_F(AcabadoVentanas, LosDialogosEnterosYApartadosEnAmbasLenguas) {
    Principal();
    RevisarEnAmbasLenguas(Dialogos());
}

// No window reaches past its screen's available area, whatever the screen:
// in both languages, the main window with each task window in it, from the
// lowest right corner where its own size shows whole, and each dialog.
TEST_F(AcabadoVentanas, NingunaVentanaSaleDeLaPantalla) {
    MDIQV* principal = Principal();
    principal->resize(principal->size().boundedTo(Pruebas::MayorEnPantalla(*principal)));
    const std::vector<Ventana> ventanas = Todas();
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        for (const Ventana& v : ventanas) {
            SCOPED_TRACE(std::string(idioma) + " " + v.nombre);
            Pruebas::AbajoALaDerecha(*principal);
            QWidget* ventana = v.abrir();
            ASSERT_NE(ventana, nullptr);
            EXPECT_TRUE(Pruebas::EnteraEnPantalla(*principal));
            EXPECT_TRUE(Pruebas::EnteraEnPantalla(*ventana->window()));
            Cerrar(ventana);
            EXPECT_TRUE(Pruebas::EnteraEnPantalla(*principal));
        }
    }
}

// A task window keeps its controls where they are at any size: as a
// dialog's, its frame is of one size, which neither the user nor a maximise
// changes, with no button but its close; a double click on its title leaves
// it as it is.
TEST_F(AcabadoVentanas, LasVentanasDeTareaSonDeUnSoloTamano) {
    Principal();
    int enmarcadas = 0;
    for (const Ventana& v : Todas()) {
        SCOPED_TRACE(v.nombre);
        QWidget* ventana = v.abrir();
        ASSERT_NE(ventana, nullptr);
        // The dialogs and the census windows are windows of their own.
        if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
            ++enmarcadas;
            EXPECT_TRUE(Pruebas::TextosEnteros::DialogoSobrio(*marco));
            const QRect antes = marco->geometry();
            const int titulo = marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco);
            QTest::mouseDClick(marco, Qt::LeftButton, {}, QPoint(marco->width() / 2, titulo / 2));
            EXPECT_FALSE(marco->isMaximized());
            EXPECT_EQ(marco->geometry(), antes);
        }
        Cerrar(ventana);
    }
    EXPECT_EQ(enmarcadas, 14);
}

// A window whose job is to be read and closed closes on Enter, as a message
// does, in both languages, pressed on the control that has the focus as it
// opens modally: the error dialog once "Mas" has shown its description; and
// the incidences of the theoretical census. The picture button, a mouse's
// shortcut, never takes the focus.
TEST_F(AcabadoVentanas, LoQueSoloSeLeeSeCierraConIntro) {
    MDIQV* principal = Principal();
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> ventanas = {
        {"frmQVAbout", [=] { return new frmQVAbout(principal); }},
        {"frmQVSinConexion", [=] { return new frmQVSinConexion(principal); }},
        {"frmQVVersionCheck", [=] { return new frmQVVersionCheck(principal); }},
        {"frmQVGestErrores", [=] { return new frmQVGestErrores(principal); }},
        {"frmQVMsgBox", [=] {
             return new frmQVMsgBox(QStringLiteral("Proceso finalizado"), QStringLiteral("Tarvelo"), true, principal);
         }},
        {"frmQVListaErrores", [=] {
             frmQVListaErrores::vBufferErrores = Comun::Variant::Arreglo(0, 1, 0, 0);
             frmQVListaErrores::vBufferErrores(0, 0) = Comun::Variant(std::int16_t{1});
             frmQVListaErrores::vBufferErrores(1, 0) = Comun::Variant(std::int16_t{1});
             return new frmQVListaErrores(principal);
         }},
    };
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        for (const auto& [nombre, crear] : ventanas) {
            SCOPED_TRACE(std::string(idioma) + " " + nombre);
            const QPointer<QDialog> dialogo = crear();
            QString foco;
            bool abierto = true;
            QTimer::singleShot(0, dialogo, [&] {
                // The error dialog's description, which "Mas" shows, is what is read there.
                if (auto* mas = dialogo->findChild<QPushButton*>(QStringLiteral("cmdMas"))) mas->click();
                QWidget* enfocado = dialogo->focusWidget() ? dialogo->focusWidget() : dialogo.data();
                foco = enfocado->objectName();
                QTest::keyClick(enfocado, Qt::Key_Return);
                abierto = dialogo && dialogo->isVisible();
                // Closed here all the same, so that the test goes on.
                if (abierto) dialogo->reject();
            });
            dialogo->exec();
            EXPECT_FALSE(abierto) << foco.toStdString();
            EXPECT_NE(foco, QStringLiteral("picAceptar"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete dialogo.data();
        }
        // The incidences of the theoretical census, a window of its own over the form-73K list.
        SCOPED_TRACE(std::string(idioma) + " frmQVCensoIncidencia");
        const QPointer<QWidget> incidencias = Incidencias();
        ASSERT_FALSE(incidencias.isNull());
        QTest::keyClick(Hijo<QWidget>(incidencias, "lsvCenso"), Qt::Key_Return);
        EXPECT_FALSE(incidencias && incidencias->isVisible());
        if (incidencias) Cerrar(incidencias);
        // Where Enter took the user: the list the window leaves for.
        if (QWidget* lista = Tarea("frmQVListaDeclaraciones_73K")) Cerrar(lista);
    }
    frmQVListaErrores::vBufferErrores = Comun::Variant();
}

// The About window's picture button says what it does, in the window's
// language.
TEST_F(AcabadoVentanas, ElBotonDeImagenDeAcercaDeDiceLoQueHace) {
    for (const auto& [idioma, consejo] : {std::pair{"C", "Aceptar"}, std::pair{"E", "Ados"}}) {
        gFecha().IDI(QLatin1String(idioma));
        frmQVAbout acerca(MDIQV::Instancia());
        EXPECT_EQ(Hijo<QToolButton>(&acerca, "picAceptar")->toolTip().toStdString(), consejo);
    }
}

// The progress bars of the import and of the export keep the same room on
// either side of them inside their windows.
TEST_F(AcabadoVentanas, LasBarrasDeProgresoConElMismoMargen) {
    Principal();
    const std::vector<Ventana> ventanas = {{"frmQVImpDeclarantes", Importacion},
                                           {"frmQVFicheroAExportar", Exportacion}};
    for (const Ventana& v : ventanas) {
        SCOPED_TRACE(v.nombre);
        QWidget* ventana = v.abrir();
        ASSERT_NE(ventana, nullptr);
        const QRect barra = Hijo<QWidget>(ventana, "barProgreso")->geometry();
        // From the edges of the window's contents.
        EXPECT_EQ(barra.left(), 10);
        EXPECT_EQ(ventana->minimumWidth() - 1 - barra.right(), 10);
        Cerrar(ventana);
    }
}

// The headings over a list start their texts where their columns' texts
// start, clear of the band's border, in both languages.
TEST_F(AcabadoVentanas, LasCabecerasEmpiezanDondeLosTextosDeSuColumna) {
    Principal();
    struct Caso {
        Ventana ventana;
        const char* lista;
        std::vector<std::pair<const char*, int>> cabeceras;
    };
    const std::vector<Caso> casos = {
        {{"frmQVGenDec", [this] { return Generacion("Censo"); }}, "lsvDeclaraciones", {{"lblNumPerDec", 0}}},
        {{"frmQVGenDec", [this] {
              QWidget* ventana = Generacion("Antiguas");
              Pulsar(ventana, "cmdTodosF");
              return ventana;
          }},
         "lsvDeclaracionesACrear",
         {{"lblNumPerDecACrear", 0}}},
        {{"frmQVImpVar", [this] { return ImpresionVarias(); }}, "lsvDeclaraciones", {{"lblNumPerDec", 0}}},
        {{"frmQVCensoTeorico", CensoTeorico}, "lsvCenso", {{"lblEjercicio", 1}, {"lblPeriodo", 2}, {"lblPermiso", 3}}},
        {{"frmQVCensoIncidencia", Incidencias},
         "lsvCenso",
         {{"lblPermiso", 1}, {"lblNivel", 2}, {"lblEjercicio", 3}, {"lblPeriodo", 4}, {"lblIncidencia", 5}}},
        {{"frmQVListaDeclaraciones_73K", Lista73K},
         "lsvDeclaraciones",
         {{"lblEjercicio", 1}, {"lblPeriodo", 2}, {"lblNoPer", 3}, {"lblMovimiento", 4}}},
        {{"frmQVListaMaquinas_73K", Maquinas73K}, "lsvMaquinas", {{"lblNoLinea", 1}, {"lblPermiso", 2}}},
        {{"frmQVListaCenso", ListaCenso}, "lsvCenso", {{"lblNoPermiso", 0}, {"lblModelo", 1}, {"lblRegistro", 2}, {"lblSerie", 3}}},
    };
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + caso.ventana.nombre);
            QWidget* v = caso.ventana.abrir();
            ASSERT_NE(v, nullptr);
            auto* lista = Hijo<QTreeView>(v, caso.lista);
            for (const auto& [cabecera, columna] : caso.cabeceras) {
                const int texto = InicioTextosColumna(*lista, columna, *v);
                ASSERT_GE(texto, 0) << cabecera;
                // Within the side bearings of their first letters.
                EXPECT_NEAR(Tinta(*Hijo<QLabel>(v, cabecera), *v).left(), texto, 2) << cabecera;
            }
            Cerrar(v);
        }
    }
}

// A list longer than its window shows whole rows, at its top and scrolled
// to its end: the theoretical census, the generation and batch print
// selections and the export selection.
TEST_F(AcabadoVentanas, LasListasLargasMuestranFilasEnteras) {
    std::vector<std::pair<const char*, const char*>> altas;
    std::vector<std::string> permisos;
    for (int i = 0; i < 24; ++i) permisos.push_back("BS01" + std::to_string(10 + i));
    for (const std::string& permiso : permisos) {
        altas.emplace_back(permiso.c_str(), "A");
        Censo(declarante_, permiso);
        Declaracion(2024, 4, permiso);
        Declarante(Pruebas::NifConLetra(100 + static_cast<int>(altas.size())), QStringLiteral("OPERADORA"));
    }
    Declaracion73K(18, 2014, 2, "M", {});
    for (const auto& [permiso, marca] : altas)
        Sql(std::string("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) VALUES (18, '") + permiso +
            "', '" + marca + "')");
    Principal();
    const std::vector<std::pair<Ventana, const char*>> casos = {
        {{"frmQVCensoTeorico", CensoTeorico}, "lsvCenso"},
        {{"frmQVGenDec", [this] { return Generacion("Censo"); }}, "lsvDeclaraciones"},
        {{"frmQVImpVar", [this] { return ImpresionVarias(); }}, "lsvDeclaraciones"},
        {{"frmQVExpDeclarantes", [] {
              frmQVExpDeclarantes::Mostrar();
              return Tarea("frmQVExpDeclarantes");
          }},
         "lsvDeclarantes"},
    };
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        for (const auto& [ventana, nombre] : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + ventana.nombre);
            QWidget* v = ventana.abrir();
            ASSERT_NE(v, nullptr);
            auto* lista = Hijo<QTreeView>(v, nombre);
            ASSERT_GT(lista->model()->rowCount(), 20);
            lista->scrollToTop();
            EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "");
            lista->scrollToBottom();
            EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "");
            Cerrar(v);
        }
    }
}

// The incidence legend stands under the list as wide as it, in both languages.
TEST_F(AcabadoVentanas, LaLeyendaDeIncidenciasTieneElAnchoDeSuLista) {
    Principal();
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        QWidget* v = Incidencias();
        ASSERT_NE(v, nullptr);
        const QWidget* lista = Hijo<QWidget>(v, "lsvCenso");
        const QWidget* leyenda = Hijo<QWidget>(v, "picLeyenda");
        const QRect sitioLista(lista->mapTo(v, QPoint()), lista->size());
        const QRect sitioLeyenda(leyenda->mapTo(v, QPoint()), leyenda->size());
        EXPECT_EQ(sitioLeyenda.left(), sitioLista.left()) << idioma;
        EXPECT_EQ(sitioLeyenda.right(), sitioLista.right()) << idioma;
        EXPECT_GT(sitioLeyenda.top(), sitioLista.bottom()) << idioma;
        Cerrar(v);
    }
}

// The figures of the form-073 list keep off the list's border, and their
// headings end where they do, whole in both languages: with few rows, and
// with the scroll bar, whose room the last heading also spans.
TEST_F(AcabadoVentanas, LasCifrasNoTocanElBordeYSusCabecerasTerminanConEllas) {
    Principal();
    for (const bool barra : {false, true}) {
        if (barra)
            for (int ejercicio = 2010; ejercicio < 2014; ++ejercicio)
                for (int periodo = 1; periodo <= 4; ++periodo) Declaracion(ejercicio, periodo, "BS0003");
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(barra ? "with the bar, " : "without it, ") + idioma);
            gFecha().IDI(QLatin1String(idioma));
            QWidget* ventana = Lista073();
            auto* lista = Hijo<QTreeView>(ventana, "lsvDeclaraciones");
            EXPECT_EQ(lista->verticalScrollBar()->isVisible(), barra);
            const int aire = AireDerechoDeLasFilas(*lista);
            EXPECT_GE(aire, 6);
            // The air is measured from the viewport's right edge.
            const int finCifra = lista->viewport()->mapTo(ventana, QPoint(lista->viewport()->width() - 1 - aire, 0)).x();
            const auto* etiqueta = Hijo<QLabel>(ventana, "lblImpAIng");
            const int texto = QFontMetrics(etiqueta->font()).horizontalAdvance(etiqueta->text());
            const int sitio = etiqueta->contentsRect().width() - etiqueta->indent();
            EXPECT_TRUE(Pruebas::TextosEnteros::TintaDentro(*etiqueta));
            EXPECT_LE(texto, sitio);
            // Within the side bearings of their last letters; further right
            // only by what a caption wider than its column needs.
            const int fin = Tinta(*etiqueta, *ventana).right();
            EXPECT_TRUE(std::abs(fin - finCifra) <= 2 || (fin > finCifra && texto == sitio)) << fin << " " << finCifra;
            Cerrar(ventana);
        }
    }
}

// The new-declaration panel takes room of its own under the list while it
// is open, and gives it back when it closes.
TEST_F(AcabadoVentanas, ElPanelTraeSuSitioYSeLoLleva) {
    Principal();
    QWidget* ventana = Lista073();
    const int alto = ventana->height();
    Pulsar(ventana, "cmdnuedecla");
    QWidget* panel = Hijo<QWidget>(ventana, "shpNueva1");
    EXPECT_TRUE(ventana->rect().contains(panel->geometry()));
    EXPECT_FALSE(panel->geometry().intersects(Hijo<QWidget>(ventana, "bloqueLista")->geometry()));
    EXPECT_LE(BandaAlPie(*ventana), kPieMaximo);
    Pulsar(ventana, "ImgNueva0");
    EXPECT_EQ(ventana->height(), alto);
    EXPECT_LE(BandaAlPie(*ventana), kPieMaximo);
}

// A value shown in a box the user cannot change reads as clearly as any
// other: its text against its background at least 4.5 to 1.
TEST_F(AcabadoVentanas, LosValoresDeSoloLecturaSeLeen) {
    Principal();
    const std::vector<std::pair<Ventana, std::vector<const char*>>> casos = {
        {{"frmQVListaDeclaraciones",
          [] {
              QWidget* lista = Lista073();
              Pulsar(lista, "cmdnuedecla");
              return lista;
          }},
         {"txtTipoPer"}},
        {{"frmQVDeclaraciones", [this] { return Editor073(); }},
         {"txtTAnual", "txtRAnual", "txtCuota", "txtRecargo", "txtTotalIng"}},
        {{"frmQVDeclarante", EditorDeclarante}, {"Text2", "txtNomVia", "txtNombreProv"}},
    };
    for (const auto& [ventana, cajas] : casos) {
        QWidget* v = ventana.abrir();
        ASSERT_NE(v, nullptr) << ventana.nombre;
        for (const char* nombre : cajas) {
            auto* caja = Hijo<QLineEdit>(v, nombre);
            ASSERT_FALSE(caja->text().isEmpty()) << nombre;
            EXPECT_GE(ContrasteTexto(caja), 4.5) << ventana.nombre << " " << nombre;
        }
        Cerrar(v);
    }
}

// Moving through the boxes faster than the window selects each box's text,
// as a quick Tab does, leaves a selection drawn only in the box with the focus.
TEST_F(AcabadoVentanas, SoloLaCajaConElFocoMuestraSuSeleccion) {
    Principal();
    const std::vector<std::pair<Ventana, std::vector<const char*>>> casos = {
        {{"frmQVDeclarante", EditorDeclarante},
         {"txtNombre", "txtViaPub", "txtNumero", "txtCPost"}},
        {{"frmQVDeclaraciones", [this] { return Editor073(); }},
         {"txtNomMod", "cnuPuestos", "txtFecPer"}},
        {{"frmQVCenso", EditorCenso}, {"txtNomMod", "cnuPuestos", "txtFecPer"}},
    };
    for (const auto& [ventana, cajas] : casos) {
        SCOPED_TRACE(ventana.nombre);
        QWidget* v = ventana.abrir();
        ASSERT_NE(v, nullptr);
        for (const char* nombre : cajas) {
            auto* caja = Hijo<QLineEdit>(v, nombre);
            if (caja->text().isEmpty()) caja->setText(QStringLiteral("12"));
        }
        for (const char* nombre : cajas) Hijo<QLineEdit>(v, nombre)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        for (const char* nombre : cajas) {
            auto* caja = Hijo<QLineEdit>(v, nombre);
            // Selected or not, only what the focus is on shows selected.
            caja->selectAll();
            EXPECT_EQ(MuestraSeleccion(caja), caja->hasFocus()) << nombre;
        }
        Cerrar(v);
    }
}

// Ctrl+Z in the places box brings back the number that was there, however
// the user changed it, in both editors that have it.
TEST_F(AcabadoVentanas, DeshacerEnLosPuestosDevuelveElNumero) {
    Principal();
    const std::vector<Ventana> editores = {{"frmQVDeclaraciones", [this] { return Editor073(); }},
                                           {"frmQVCenso", EditorCenso}};
    for (const Ventana& editor : editores) {
        SCOPED_TRACE(editor.nombre);
        QWidget* v = editor.abrir();
        ASSERT_NE(v, nullptr);
        auto* puestos = Hijo<QLineEdit>(v, "cnuPuestos");
        const QString antes = puestos->text();
        for (const std::vector<Qt::Key>& teclas : {std::vector<Qt::Key>{Qt::Key_3},
                                                   std::vector<Qt::Key>{Qt::Key_Delete},
                                                   std::vector<Qt::Key>{Qt::Key_End, Qt::Key_Backspace}}) {
            puestos->setFocus();
            QCoreApplication::processEvents();
            puestos->selectAll();
            for (Qt::Key tecla : teclas) QTest::keyClick(puestos, tecla);
            EXPECT_NE(puestos->text(), antes);
            QTest::keyClick(puestos, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(puestos->text(), antes);
        }
        Cerrar(v);
    }
}

// A column of boxes ends at one line: the census editor's street number
// between the holder's and the province's names.
TEST_F(AcabadoVentanas, UnaColumnaDeCajasTerminaJunta) {
    Principal();
    QWidget* v = EditorCenso();
    const int derecha = Hijo<QWidget>(v, "txtINombre")->geometry().right();
    for (const char* caja : {"txtINumLoc", "txtINomPro"}) EXPECT_EQ(Hijo<QWidget>(v, caja)->geometry().right(), derecha) << caja;
}

// The declarant chooser's sort marker stands beside the text of the heading
// that sorts, in both languages, as the chooser opens and after each sort.
TEST_F(AcabadoVentanas, LaMarcaDeOrdenJuntoAlTextoDeSuCabecera) {
    Principal();
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        QWidget* v = Elegidor();
        auto* marca = Hijo<QLabel>(v, "picOrden");
        for (const char* cabecera : {"", "lblCol2", "lblCol1"}) {
            if (*cabecera) QTest::mouseClick(Hijo<QWidget>(v, cabecera), Qt::LeftButton);
            const QRect texto = Tinta(*Hijo<QLabel>(v, *cabecera ? cabecera : "lblCol1"), *v);
            const int aire = Tinta(*marca, *v).left() - texto.right() - 1;
            EXPECT_TRUE(aire >= 2 && aire <= kAireEntreTextos) << idioma << " " << cabecera << " " << aire;
        }
        Cerrar(v);
    }
}

// The data-entry error list shows whole rows, scrolled or not.
TEST_F(AcabadoVentanas, LaListaDeErroresMuestraFilasEnteras) {
    Comun::Variant faltas = Comun::Variant::Arreglo(0, 1, 0, 11);
    for (int i = 0; i < 12; ++i) {
        faltas(0, i) = Comun::Variant(std::int16_t{1});
        faltas(1, i) = Comun::Variant(static_cast<std::int16_t>(i + 1));
    }
    frmQVListaErrores::vBufferErrores = faltas;
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        frmQVListaErrores ventana;
        ventana.show();
        auto* lista = Hijo<QTreeWidget>(&ventana, "lstListaErrores");
        EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "") << idioma;
        lista->scrollToBottom();
        EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "") << idioma;
    }
    frmQVListaErrores::vBufferErrores = Comun::Variant();
}

}  // namespace
