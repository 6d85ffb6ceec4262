// The finish of the task windows as a user sees them, in Spanish and in
// Basque: no line runs through a text, texts on one line stand apart, no
// caption fills its button, lists show their cells and rows whole and their
// figures off the border, no empty band at a window's foot, read-only values
// read as clearly as any other, only the box with the focus shows a
// selection, and Ctrl+Z in the numeric box brings back the number that was
// there.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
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
        Censo(declarante_, "BS0001");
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
    };
    std::vector<Ventana> Ventanas() {
        return {{"frmQVListaDeclarantes", Elegidor},       {"frmQVImpDeclarantes", Importacion, false},
                {"frmQVListaDeclaraciones", Lista073},     {"frmQVDeclaraciones", [this] { return Editor073(); }},
                {"frmQVListaCenso", ListaCenso},           {"frmQVCenso", EditorCenso},
                {"frmQVDeclarante", EditorDeclarante}};
    }

    // Closes the window as its frame's button does; the declarant editor's
    // cancel leaves the declarant it reloads, which the next window needs.
    void Cerrar(QWidget* ventana) const {
        ventana->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gDeclarante().CargarDeclarante(declarante_);
    }
    static std::string Juntos(const QStringList& textos) { return textos.join(QLatin1Char(' ')).toStdString(); }

    std::int32_t declarante_ = 0;
};

TEST_F(AcabadoVentanas, TextosEnterosYApartadosEnAmbasLenguas) {
    Principal();
    for (const char* idioma : {"C", "E"}) {
        gFecha().IDI(QLatin1String(idioma));
        for (const Ventana& v : Ventanas()) {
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
                    EXPECT_EQ(Juntos(Pruebas::FilasPartidas(*lista)), "") << lista->objectName().toStdString();
                }
            if (v.pieLibre) {
                EXPECT_LE(BandaAlPie(*ventana), kPieMaximo);
            }
            Cerrar(ventana);
        }
    }
}

// The figures of the form-073 list keep off the list's border, and their
// headings end where they do.
TEST_F(AcabadoVentanas, LasCifrasNoTocanElBordeYSusCabecerasTerminanConEllas) {
    Principal();
    QWidget* ventana = Lista073();
    auto* lista = Hijo<QTreeView>(ventana, "lsvDeclaraciones");
    EXPECT_GE(AireDerechoDeLasFilas(*lista), 6);
    const QModelIndex importe = lista->model()->index(0, 6);
    const QRect celda = lista->visualRect(importe);
    const int finCifra = lista->viewport()->mapTo(ventana, celda.topLeft()).x() + celda.width() - 1 -
                         AireDerechoDeLasFilas(*lista);
    const QRect cabecera = Tinta(*Hijo<QLabel>(ventana, "lblImpAIng"), *ventana);
    // Within the side bearings of their last letters.
    EXPECT_NEAR(cabecera.right(), finCifra, 2);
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
