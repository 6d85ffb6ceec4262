/*
 * Exercises the theoretical census dialog and the incidents dialog reached from it, through clicks
 * and keys as a user would give them. The fixture stores the worked example's declarations and
 * sets the year and quarter limits before a test opens the dialog. Choosing a quarter or typing a
 * year updates gCenso(), and the search button then refills the list from the buffers computed
 * there. The remaining tests cover the texts in both languages, the column widths and dragging the
 * window.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/censo/comandos_censo.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/censo/censo_prueba.h"

namespace Pruebas {
namespace {

// Years 2010 to 2014 are allowed, and in 2014 only the first two quarters; the tests on rejected
// input rely on these limits.
class CensoTeorico : public PruebaVentanasCenso {
protected:
    void SetUp() override {
        PruebaVentanasCenso::SetUp();
        GeneralQV::EjercicioMinimo = 2010;
        GeneralQV::EjercicioMaximo = 2014;
        GeneralQV::PeriodoMaximo = 2;
        EjemploCensoTeorico(1);
    }
    void TearDown() override {
        // These are globals that outlive the fixture, so they are put back to zero for whatever
        // test runs next.
        GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 0;
        PruebaVentanasCenso::TearDown();
    }
    // Opened by the form-73K list's census command for its last row.
    QWidget* Abrir(std::int32_t ejercicio, std::int16_t periodo) {
        // Returns with the dialog still on screen, although it is modal, so the test can go on to
        // operate it.
        ComandosCenso::CensoTeorico(ejercicio, periodo);
        return Dialogo("frmQVCensoTeorico");
    }
    // Chooses a quarter in the drop-down as a user does: the button, then the item.
    static void ElegirTrimestre(QWidget* v, int trimestre) {
        Pulsar(v, "picPeriodo");
        auto* lista = Hijo<QTreeWidget>(v, "lsvPeriodos");
        EXPECT_TRUE(lista->isVisible());
        // Quarters count from 1 and items from 0: quarter 4 is item 3.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(trimestre - 1)).center());
    }
    // Sends the year one key at a time, so the box passes through 2, 20 and 201 before 2015 is
    // complete.
    static void TeclearAnio(QWidget* v, const QString& anio) {
        auto* caja = Hijo<QLineEdit>(v, "txtEjercicio");
        caja->setFocus();
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        Teclear(caja, anio);
    }
};

TEST_F(CensoTeorico, DosCortesDelEjemploSoloConLasMaquinasEnBlancoOAlta) {
    QWidget* v = Abrir(2014, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isModal());
    EXPECT_EQ(Hijo<QLineEdit>(v, "txtEjercicio")->text(), "2014");
    EXPECT_EQ(Hijo<QLineEdit>(v, "txtPeriodo")->text(), "2º Trimestre");
    EXPECT_EQ(Columna(v, 3), (QStringList{"BS0001", "BS0002", "BS0003"}));
    EXPECT_EQ(Columna(v, 1), (QStringList{"2013", "2013", "2013"}));
    // BS0002 keeps the quarter of its first declaration, 2013/1, even though declaration 17 adds
    // it again in 2014/2.
    EXPECT_EQ(Columna(v, 2), (QStringList{"1º Trimestre", "1º Trimestre", "3º Trimestre"}));
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdIncidencias")->isEnabled());
    EXPECT_EQ(Hijo<QLabel>(v, "lblNomDte")->text(), "NOMBRE 1");

    // Up to the first quarter BS0002 is withdrawn, and not listed.
    ElegirTrimestre(v, 1);
    EXPECT_EQ(gCenso().Periodo, 1);
    Pulsar(v, "cmdBuscar");
    EXPECT_EQ(Columna(v, 3), (QStringList{"BS0001", "BS0003"}));
    // The last index 2 means three rows: withdrawn BS0002 is still in the buffer, and it is the
    // window that leaves it out of the list.
    EXPECT_EQ(gCenso().BufferCensoTeorico.UBound(2), 2);
}

TEST_F(CensoTeorico, SinDeclaracionesListaVaciaEIncidenciasApagadas) {
    QWidget* v = Abrir(2012, 4);
    // The first declaration is of 2013, so in 2012 the buffers are Null and the window must open
    // without reading their bounds.
    EXPECT_TRUE(Columna(v, 3).isEmpty());
    EXPECT_FALSE(Hijo<QPushButton>(v, "cmdIncidencias")->isEnabled());
    EXPECT_FALSE(Hijo<QToolButton>(v, "picEditarIncidencias")->isEnabled());
    TeclearAnio(v, "2014");
    Pulsar(v, "cmdBuscar");
    EXPECT_EQ(Columna(v, 3).size(), 3);
    // The button follows each search, not just the opening: 2014 brings the two incidents of
    // declaration 15.
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdIncidencias")->isEnabled());
}

TEST_F(CensoTeorico, UnTrimestreTrasElMaximoSeRechazaEnElUltimoAnio) {
    QWidget* v = Abrir(2014, 2);
    // 4 is past the maximum of 2, and 2014 is the last year, the one case in which the quarter
    // limit applies.
    ElegirTrimestre(v, 4);
    EXPECT_EQ(Mensajes(), QStringList{"El periodo máximo pare este año es el 2º Trimestre"});
    EXPECT_EQ(Hijo<QLineEdit>(v, "txtPeriodo")->text(), "2º Trimestre");
    // The refused choice must leave both the box and gCenso() on the quarter held before.
    EXPECT_EQ(gCenso().Periodo, 2);
    EXPECT_FALSE(Hijo<QTreeWidget>(v, "lsvPeriodos")->isVisible());

    // In an earlier year the fourth quarter is fine.
    TeclearAnio(v, "2013");
    ElegirTrimestre(v, 4);
    EXPECT_EQ(gCenso().Periodo, 4);
    // Messages add up over the test, so still one means that the second choice raised none.
    EXPECT_EQ(Mensajes().size(), 1);
}

TEST_F(CensoTeorico, UnAnioFueraDeLosLimitesSeAvisaYSeVacia) {
    QWidget* v = Abrir(2014, 2);
    TeclearAnio(v, "2015");
    // A single message for four keys: the shorter values on the way to 2015 are not checked
    // against the limits.
    EXPECT_EQ(Mensajes(), QStringList{"El ejercicio debe ser igual o anterior al año 2014"});
    EXPECT_TRUE(Hijo<QLineEdit>(v, "txtEjercicio")->text().isEmpty());
    // A refused year becomes 0 in gCenso() as well, so the emptied box and the object agree.
    EXPECT_EQ(gCenso().Ejercicio, 0);
    TeclearAnio(v, "2009");
    // The message about 2015 is still in the list, so the newest one is read from its end.
    EXPECT_EQ(Mensajes().last(), "El ejercicio debe ser igual o superior al año 2010");
    // A shorter year is held as typed.
    TeclearAnio(v, "20");
    EXPECT_EQ(gCenso().Ejercicio, 20);
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdBuscar")->isEnabled());
}

TEST_F(CensoTeorico, LasIncidenciasConSuLeyendaYDeVueltaALaListaDeDomiciliaciones) {
    QWidget* v = Abrir(2014, 2);
    Pulsar(v, "cmdIncidencias");
    // The census dialog closes when the incidents open; the two are not stacked.
    EXPECT_EQ(Dialogo("frmQVCensoTeorico"), nullptr);
    QWidget* i = Dialogo("frmQVCensoIncidencia");
    ASSERT_NE(i, nullptr);
    // Both rows carry the key of declaration 15, the only one of the four that contradicts the
    // census before it.
    EXPECT_EQ(Columna(i, 0), (QStringList{"15", "15"}));
    EXPECT_EQ(Columna(i, 1), (QStringList{"BS0002", "BS0003"}));
    EXPECT_EQ(Columna(i, 2), (QStringList{"Máquina", "Máquina"}));
    EXPECT_EQ(Columna(i, 3), (QStringList{"2014", "2014"}));
    EXPECT_EQ(Columna(i, 4), (QStringList{"1º Trimestre", "1º Trimestre"}));
    EXPECT_EQ(Columna(i, 5), (QStringList{"5", "4"}));
    EXPECT_EQ(Hijo<QLabel>(i, "lblLeyenda")->text(), "Definición de las incidencias encontradas");
    EXPECT_TRUE(Hijo<QLabel>(i, "lblLeyenda5")->text().startsWith("5.- Declaración de modificación. Baja"));
    EXPECT_EQ(Hijo<QLabel>(i, "lblIncidencia")->text(), "Nº Err.");

    Pulsar(i, "cmdAceptar");
    EXPECT_EQ(Dialogo("frmQVCensoIncidencia"), nullptr);
    // Back to the form-73K list.
    EXPECT_EQ(Mensajes(), QStringList{});
    EXPECT_NE(Tarea("frmQVListaDeclaraciones_73K"), nullptr);
}

TEST_F(CensoTeorico, LeyendaYCabeceraEnEuskera) {
    // Comes before opening, so both dialogs build their texts in Basque; the list's quarters must
    // follow the language too.
    Euskera();
    QWidget* v = Abrir(2014, 2);
    EXPECT_EQ(Hijo<QLineEdit>(v, "txtPeriodo")->text(), "2. hiruhilekoa");
    EXPECT_EQ(Hijo<QLabel>(v, "lblDatosDte")->text(), "Aitortzailearen datuak");
    Pulsar(v, "cmdIncidencias");
    QWidget* i = Dialogo("frmQVCensoIncidencia");
    EXPECT_EQ(Hijo<QLabel>(i, "lblLeyenda")->text(), "Aurkitutako gorabeheren definizioa");
    EXPECT_TRUE(Hijo<QLabel>(i, "lblLeyenda1")->text().startsWith("1.- Alta aitorpena"));
    EXPECT_EQ(Columna(i, 4), (QStringList{"1. hiruhilekoa", "1. hiruhilekoa"}));
}

// The list takes the window's width, its columns in the designed proportions:
// from 17 rows the last one narrower (1450 twips to 1700) beside the scroll
// bar's room.
TEST_F(CensoTeorico, LaListaOcupaElAnchoYDesdeDiecisieteFilasLaUltimaColumnaSeEstrecha) {
    struct Caso {
        int filas;
        // Pixels at 15 twips each, for year, quarter and permit. With 16 rows, 8400 / 3 = 2800
        // twips each, 186 pixels. With 17, 8150 * 1700 / 4850 = 2856 for the first two, 190
        // pixels, and the last takes the rest, 8150 - 2 * 2856 = 2438, 162 pixels.
        std::vector<int> columnas;
    };
    // 560 pixels, 8400 twips: 8400 spread as 1700 : 1700 : 1700, or 8150 as 1700 : 1700 : 1450.
    for (const Caso& caso : {Caso{16, {2800 / 15, 2800 / 15, 2800 / 15}}, Caso{17, {2856 / 15, 2856 / 15, 2438 / 15}}}) {
        SCOPED_TRACE(caso.filas);
        // Key 30 is used again in the second pass, so its machines and then the declaration go
        // first; in the first pass there is nothing to delete.
        Sql("DELETE FROM T06_MAQUINAS_73K WHERE T06_CSCD = 30");
        Sql("DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSCD = 30");
        std::vector<std::pair<std::string, std::string>> maquinas;
        for (int n = 1; n <= caso.filas; ++n) maquinas.emplace_back("BH" + std::to_string(1000 + n), " ");
        Declaracion73K(30, 1, 2014, 2, "A", maquinas);
        QWidget* v = Abrir(2014, 2);
        auto* lista = Hijo<QTreeWidget>(v, "lsvCenso");
        const Comun::Variant& buffer = gCenso().BufferCensoTeorico;
        // Exactly the new machines, 16 and not 19: those of the example do not carry over past
        // this declaration of type A.
        ASSERT_EQ(buffer.UBound(2) - buffer.LBound(2) + 1, caso.filas);
        EXPECT_EQ((std::vector<int>{lista->columnWidth(1), lista->columnWidth(2), lista->columnWidth(3)}), caso.columnas);
        EXPECT_EQ(lista->width(), 560);
        const int izquierda = lista->mapTo(v, QPoint()).x();
        // The space right of the list equals the space left of it, so the list sits centred.
        EXPECT_EQ(v->width() - (izquierda + lista->width()), izquierda);
        EXPECT_EQ(Hijo(v, "shpColumn")->width(), lista->width());
        // Closes this pass's dialog, so that the next lookup by name can only find the new one.
        Pulsar(v, "cmdAceptar");
    }
}

TEST_F(CensoTeorico, SeArrastraSoloConElBotonIzquierdo) {
    QWidget* v = Abrir(2014, 2);
    const QPoint antes = v->pos();
    QTest::mousePress(v, Qt::RightButton, {}, QPoint(5, 5));
    // Built by hand to carry the held button: a move has NoButton as its own button and the
    // pressed one in the button state.
    QMouseEvent moverDerecho(QEvent::MouseMove, QPointF(25, 15), v->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                             Qt::RightButton, {});
    QApplication::sendEvent(v, &moverDerecho);
    EXPECT_EQ(v->pos(), antes);
    QTest::mouseRelease(v, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent mover(QEvent::MouseMove, QPointF(25, 15), v->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(v, &mover);
    // From (5, 5) to (25, 15) is a shift of (20, 10), which the window must follow exactly.
    EXPECT_EQ(v->pos(), antes + QPoint(20, 10));
}

}  // namespace
}  // namespace Pruebas
