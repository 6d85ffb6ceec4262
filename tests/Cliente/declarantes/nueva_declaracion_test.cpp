// The new-declaration panel of the declaration list, driven as a user would.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

// Each test starts from the declaration list and reads the panel's progress in gNuevaDec(), the
// heading that is filled while typing and emptied on accept or cancel.
class NuevaDeclaracion : public Pruebas::PruebaVentanasDeclaraciones {
protected:

    // The list with its panel open.
    QWidget* Panel() {
        frmQVListaDeclaraciones::Mostrar();
        QWidget* v = Tarea("frmQVListaDeclaraciones");
        Pulsar(v, "cmdnuedecla");
        return v;
    }
    // Quarters count from 1 and rows from 0, so quarter 3 is row 2. The function returns void
    // because ASSERT_TRUE needs that, and a failed assertion leaves only this helper, not the
    // test.
    static void ElegirTrimestre(QWidget* v, int trimestre) {
        Pulsar(v, "picPeriodo");
        auto* lista = Hijo<QTreeWidget>(v, "lsvPeriodos");
        ASSERT_TRUE(lista->isVisible());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(trimestre - 1)).center());
    }
    std::int32_t Relaciones() const { return Filas("T02_RelacionDeclaraciones"); }
};

// The last declaration is the second quarter of 2024, so the panel proposes the third quarter of
// the same year.
TEST_F(NuevaDeclaracion, ProponeElTrimestreSiguienteYAbreElEditorConUnPuesto) {
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Panel();
    EXPECT_TRUE(Hijo<QWidget>(v, "shpNueva1")->isVisible());
    EXPECT_FALSE(Hijo<QTreeView>(v, "lsvDeclaraciones")->isEnabled());
    // With the panel open the list and its push buttons are off, so no other action can start
    // halfway through.
    for (QPushButton* orden : v->findChildren<QPushButton*>()) EXPECT_FALSE(orden->isEnabled()) << orden->objectName().toStdString();
    EXPECT_EQ(Texto(v, "txtEjercicio"), "2024");
    EXPECT_EQ(Texto(v, "txtPeriodo"), "3º Trimestre");
    EXPECT_EQ(Texto(v, "txtTipoPer"), "B");
    Escribir(v, "txtNumPer", "s1234x");  // upper-cased; letters only first, and no other
    EXPECT_EQ(Texto(v, "txtNumPer"), "S1234");
    // The permit is the type box and the number box joined: "B" and "S1234" give "BS1234".
    EXPECT_EQ(gNuevaDec().Permiso, "BS1234");
    // ImgNueva1 accepts the panel and ImgNueva0 cancels it.
    Pulsar(v, "ImgNueva1");

    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    QWidget* editor = Tarea("frmQVDeclaraciones");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Relaciones(), 2);
    EXPECT_EQ(gDeclaraciones().Modo, 2);
    EXPECT_EQ(Hijo<QLabel>(editor, "lblNumPerDat")->text(), "BS1234");
    EXPECT_EQ(Hijo<QLabel>(editor, "lblPeriodo")->text(), "3º Trimestre");
    EXPECT_EQ(Texto(editor, "cnuPuestos"), "1");
    EXPECT_EQ(Texto(editor, "txtCuota"), "900,00");
    EXPECT_EQ(Texto(editor, "txtTotalIng"), "900,00");
    EXPECT_EQ(Texto(editor, "txtFecPer"), "");
    // The heading is emptied once the editor has taken it over, so the next new declaration does
    // not inherit it.
    EXPECT_EQ(gNuevaDec().Ejercicio, 0);
    EXPECT_TRUE(gNuevaDec().Permiso.isEmpty());
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(Errores().isEmpty());
}

// The permit box asks the open declarant's company type at each key.
TEST_F(NuevaDeclaracion, LasLetrasDelPermisoSoloParaUnDeclaranteDeTipoB) {
    // The company number begins "OC", so this declarant's type is C where the usual one is B.
    gDeclarante().CSDE = Declarante(Pruebas::NifConLetra(2), "OPERADORA DOS", "OC12345");
    // Loads the row into the shared state, because creating it does not make it the open
    // declarant.
    gDeclarante().CargarDeclarante(gDeclarante().CSDE);
    Declaracion(2024, 2, "C00002");
    QWidget* v = Panel();
    EXPECT_EQ(Texto(v, "txtTipoPer"), "C");
    // The letter is dropped for type C, leaving only "1234".
    Escribir(v, "txtNumPer", "s1234");
    EXPECT_EQ(Texto(v, "txtNumPer"), "1234");
}

TEST_F(NuevaDeclaracion, CancelarVuelveALaListaYLimpiaLaCabecera) {
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Panel();
    // Gives the heading a permit, so that finding it empty after the cancel proves something.
    Escribir(v, "txtNumPer", "G1");
    Pulsar(v, "ImgNueva0");
    EXPECT_FALSE(Hijo<QWidget>(v, "shpNueva1")->isVisible());
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdnuedecla")->isEnabled());
    EXPECT_EQ(gNuevaDec().Ejercicio, 0);
    EXPECT_TRUE(gNuevaDec().Permiso.isEmpty());
    EXPECT_EQ(Relaciones(), 1);
}

TEST_F(NuevaDeclaracion, UnDuplicadoSeRechazaConElCodigo13) {
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Panel();
    // Goes back from the proposed third quarter to the second, which already has a declaration.
    ElegirTrimestre(v, 2);
    EXPECT_EQ(Texto(v, "txtPeriodo"), "2º Trimestre");
    // With the type B in front this is "BS0002", the stored permit, so year, quarter and permit
    // all match.
    Escribir(v, "txtNumPer", "S0002");
    Pulsar(v, "ImgNueva1");
    EXPECT_EQ(ListaErrores().join(' '),
              "1- Ya existe una declaración con el mismo ejercicio, periodo y número de permiso para el "
              "declarante seleccionado");
    EXPECT_EQ(Relaciones(), 1);
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), v);
    EXPECT_TRUE(Hijo<QWidget>(v, "shpNueva1")->isVisible());
    // The panel keeps what was typed, so only the wrong part needs changing.
    EXPECT_EQ(Texto(v, "txtNumPer"), "S0002");
}

TEST_F(NuevaDeclaracion, UnAnioFueraDeLimitesSeBorraAlCuartoDigito) {
    QWidget* v = Panel();
    // The fourth digit completes the year and triggers the check; 2027 is past the last year,
    // 2026, so box and heading are emptied.
    Escribir(v, "txtEjercicio", "2027");
    EXPECT_EQ(Mensajes(), QStringList{"El ejercicio debe ser igual o anterior al año 2026"});
    EXPECT_EQ(Texto(v, "txtEjercicio"), "");
    EXPECT_EQ(gNuevaDec().Ejercicio, 0);
    Escribir(v, "txtEjercicio", "2009");
    EXPECT_EQ(Mensajes().last(), "El ejercicio debe ser igual o superior al año 2010");
    Escribir(v, "txtEjercicio", "0201");  // leading zeros go while typing
    EXPECT_EQ(Texto(v, "txtEjercicio"), "201");
    // Without its zero "0201" has only three digits, so the limits are not checked yet and 201
    // stays in the heading.
    EXPECT_EQ(gNuevaDec().Ejercicio, 201);
}

TEST_F(NuevaDeclaracion, ElTrimestrePosteriorAlUltimoSeRechazaEnElUltimoAnio) {
    QWidget* v = Panel();
    Escribir(v, "txtEjercicio", "2026");
    // The last year ends at its second quarter, so the third is refused and leaves the period at
    // 0, not at an earlier choice.
    ElegirTrimestre(v, 3);
    EXPECT_EQ(Mensajes(), QStringList{"El periodo máximo pare este año es el 2º Trimestre"});
    EXPECT_EQ(Texto(v, "txtPeriodo"), "");
    EXPECT_EQ(gNuevaDec().Periodo, 0);
    ElegirTrimestre(v, 2);
    EXPECT_EQ(Texto(v, "txtPeriodo"), "2º Trimestre");
    EXPECT_EQ(gNuevaDec().Periodo, 2);
}

TEST_F(NuevaDeclaracion, ElTrimestreSeEligeConElTeclado) {
    QWidget* v = Panel();
    Escribir(v, "txtEjercicio", "2024");
    auto* boton = Hijo<QWidget>(v, "picPeriodo");
    auto* trimestres = Hijo<QTreeWidget>(v, "lsvPeriodos");
    // Escape closes the list and keeps the quarter; Enter takes the highlighted one.
    const QString antes = Texto(v, "txtPeriodo");
    // The keyboard needs the focus on the button, which Enter then opens; closing the list by
    // either key must bring the focus back here.
    boton->setFocus();
    QTest::keyClick(boton, Qt::Key_Return);
    ASSERT_TRUE(trimestres->isVisible());
    QTest::keyClick(trimestres, Qt::Key_Escape);
    EXPECT_FALSE(trimestres->isVisible());
    EXPECT_TRUE(boton->hasFocus());
    EXPECT_EQ(Texto(v, "txtPeriodo"), antes);
    QTest::keyClick(boton, Qt::Key_Return);
    // Row 1 is the second quarter. Highlighting alone does not choose it; the Enter that follows
    // does.
    trimestres->setCurrentItem(trimestres->topLevelItem(1));
    QTest::keyClick(trimestres, Qt::Key_Return);
    EXPECT_FALSE(trimestres->isVisible());
    EXPECT_TRUE(boton->hasFocus());
    EXPECT_EQ(Texto(v, "txtPeriodo"), "2º Trimestre");
    EXPECT_EQ(gNuevaDec().Periodo, 2);
}

TEST_F(NuevaDeclaracion, LosLimitesSeCompruebanOtraVezAlAceptar) {
    // The quarter after the second of 2026 is beyond the limit, and the panel proposes it all the
    // same, so only the check on accept can stop it.
    Declaracion(2026, 2, "BS0002");
    QWidget* v = Panel();  // proposes the third quarter of the last year
    EXPECT_EQ(Texto(v, "txtPeriodo"), "3º Trimestre");
    Escribir(v, "txtNumPer", "S0003");
    Pulsar(v, "ImgNueva1");
    EXPECT_EQ(Mensajes(), QStringList{"El periodo máximo pare este año es el 2º Trimestre"});
    EXPECT_EQ(Relaciones(), 1);

    // A valid quarter removes the first complaint, so that the next accept can fail only on the
    // year.
    ElegirTrimestre(v, 1);
    Hijo<QLineEdit>(v, "txtEjercicio")->clear();
    Escribir(v, "txtEjercicio", "205");  // three digits pass the typing checks
    Pulsar(v, "ImgNueva1");
    EXPECT_EQ(Mensajes().last(), "El ejercicio debe ser igual o superior al año 2010");
    EXPECT_EQ(Relaciones(), 1);
}

// The panel takes room of its own under the list, and its quarter list shows
// its four quarters whole, in both languages; the accents of the declarant's
// name show whole in the header.
TEST_F(NuevaDeclaracion, ElPanelYSusTrimestresSeVenEnteros) {
    // Twenty declarations, four a year: i = 0 is the first quarter of 2020 and i = 19 the fourth
    // of 2024. They fill the list, so that it competes with the panel for room.
    for (int i = 0; i < 20; ++i) Declaracion(2020 + i / 4, i % 4 + 1, "BS0002");
    // Accents on capitals reach highest in the line, so they are the first to be cut in a header
    // that is too low.
    gDeclarante().Nombre = QStringLiteral("ÁLAMO ÑANDÚ ÉXITO");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        gFecha().IDI(QLatin1String(idioma));
        QWidget* v = Panel();
        EXPECT_EQ(Pruebas::TextosCortados(*v).join(' ').toStdString(), "");
        // Nothing of the list shows through the panel.
        EXPECT_FALSE(Hijo<QWidget>(v, "shpNueva1")->geometry().intersects(Hijo<QWidget>(v, "bloqueLista")->geometry()));
        Pulsar(v, "picPeriodo");
        auto* trimestres = Hijo<QTreeWidget>(v, "lsvPeriodos");
        ASSERT_TRUE(trimestres->isVisible());
        EXPECT_EQ(trimestres->topLevelItemCount(), 4);
        EXPECT_EQ(Pruebas::FilasTapadas(*trimestres).join(' ').toStdString(), "");
        // Unwinds one step at a time: the quarters, the panel, the list, and then the declarant
        // list that its closing brings up. The next language then starts with nothing open.
        QTest::keyClick(trimestres, Qt::Key_Escape);
        Pulsar(v, "ImgNueva0");
        Pulsar(v, "cmdCerrarDec");
        Pulsar(Tarea("frmQVListaDeclarantes"), "cmdCancelar");
    }
}

TEST_F(NuevaDeclaracion, SinTasaNoSeEscribeNada) {
    Pruebas::BasesPrueba::Ejecutar(bases.Referencia(), "DELETE FROM T04_TASAS");
    // The only rate left starts in 2015, while the declaration below makes the panel propose the
    // second quarter of 2012, which no rate covers.
    Tasa("B", 2015, 1, 90000, 0);
    Relacion(2012, 1, "BS0001");
    QWidget* v = Panel();
    Escribir(v, "txtNumPer", "S0002");
    Pulsar(v, "ImgNueva1");
    // The failure is reported once, and the checks after it show that no declaration was added and
    // the list did not give way to the editor.
    EXPECT_EQ(ErroresEsperados().size(), 1);
    EXPECT_EQ(Relaciones(), 1);
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), v);
    EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
}

}  // namespace
