/*
 * Drives the generation window through its widgets and checks what each run leaves in
 * T02_RelacionDeclaraciones and T03_DECLARACIONES. A test stores its source rows first
 * (Declaracion, Tasas, Censo), because Abrir answers the option dialog and brings up the window
 * with its lists already filled from them. Buttons, boxes, keys and mouse then move permits from
 * the source list to the target list, and cmdAceptar turns the target list into stored
 * declarations. Answers for modal windows are prepared before the click that raises them. The
 * globals gGenDec, gDeclarante and gListaDeclaraciones are shared with the window, so some tests
 * set them beforehand or read them afterwards.
 */
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/generacion/frmQVOptGen.h"
#include "Cliente/generacion/generacion.h"
#include "tests/Cliente/generacion/generacion_prueba.h"
#include "tests/Cliente/shell/rueda_raton.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;

// Adds to the base fixture two readers of the stored result. They go to the tables rather than to
// the window, so they still work after the window has closed.
class Generacion073 : public Pruebas::PruebaGeneracion {
protected:
    // The amounts stored for the declaration of a permit in a quarter:
    // places, annual rate, annual surcharge, quota, surcharge, total.
    std::vector<std::int32_t> Importes(int ejercicio, int periodo, const std::string& permiso) const {
        // The relation row gives the key of its detail row. The filter names no declarant, so a
        // test must hold a single declaration for the year, quarter and permit it asks about.
        const std::string clave = "(SELECT T02_CSCI FROM T02_RelacionDeclaraciones WHERE T02_EJERCICIO = " +
                                  std::to_string(ejercicio) + " AND T02_PERIODO = " + std::to_string(periodo) +
                                  " AND T02_NUMPER = '" + permiso + "')";
        std::vector<std::int32_t> importes;
        // This order is the one the expected vectors follow. In {2, 40000, 13332, 20000, 6666,
        // 26666} the last figure is the quota plus the surcharge, 20000 + 6666.
        for (const char* columna : {"T03_NUMPUE", "T03_TANUAL", "T03_RANUAL", "T03_CUOTA", "T03_RECARGO", "T03_TOTALING"})
            importes.push_back(Numero(std::string("SELECT ") + columna + " FROM T03_DECLARACIONES WHERE T03_CSCI = " + clave));
        return importes;
    }
    // Counts the relation rows of every quarter, those stored as test data included, so an
    // expected value is the setup rows plus the generated ones.
    std::int32_t Relaciones() const { return Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones"); }
};

TEST_F(Generacion073, LaOpcionSeOfreceSoloConFilasYLaPrimeraActivaQuedaElegida) {
    struct Caso {
        bool declaraciones, censo;
    };
    // One source at a time, then both. The last pair is the one that shows which option wins when
    // both are on.
    for (const Caso caso : {Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
        // The tables are emptied on each pass, and the dialog is built only after the pass has
        // stored its own rows, so no case sees the data of the one before.
        Sql("DELETE FROM T02_RelacionDeclaraciones");
        Sql("DELETE FROM T04_CENSO");
        if (caso.declaraciones) Declaracion(2020, 1, "BS0001");
        if (caso.censo) Censo("BS0001", 1);
        frmQVOptGen dialogo(principal);
        auto* antiguas = dialogo.findChild<QRadioButton*>(QStringLiteral("optDesdeDecl"));
        auto* censo = dialogo.findChild<QRadioButton*>(QStringLiteral("optDesdeCenso"));
        EXPECT_EQ(antiguas->isEnabled(), caso.declaraciones);
        EXPECT_EQ(censo->isEnabled(), caso.censo);
        EXPECT_EQ(antiguas->isChecked(), caso.declaraciones);
        // The census is chosen exactly when there are no declarations; with both sources present
        // the older declarations keep the choice.
        EXPECT_EQ(censo->isChecked(), !caso.declaraciones);
    }
}

TEST_F(Generacion073, DesdeElCensoElTrimestreSiguienteConLaReglaDePuestos) {
    // The latest stored quarter drives the proposal: 2020/1 here makes the window offer 2020/2.
    // The permit itself is not in the census, so it does not reach the lists.
    Declaracion(2020, 1, "BH0009");
    Tasas(2020, 2, 40000, 13332, 10000, 3333);
    // Stored out of permit order on purpose: the lists below must show BG0002, BG0003, BS0001.
    Censo("BS0001", 3);
    Censo("BG0002", 0);
    Censo("BG0003", 2);
    ASSERT_NE(Abrir("Censo"), nullptr);
    // A declaration and census records are both stored, so both values of the recorded question
    // are 1.
    EXPECT_EQ(Preguntas(QStringLiteral("frmQVOptGen")).at(0), (QStringList{"1", "1"}));
    EXPECT_EQ(Ventana()->windowTitle(), QStringLiteral("Generar declaraciones desde el censo"));
    EXPECT_EQ(De<QLabel>("lblDecExis")->text(), QStringLiteral("Declaraciones existentes"));
    // The census has no quarter to choose from, so the source's boxes are hidden while the
    // target's stay.
    EXPECT_FALSE(De<QComboBox>("cboEjerDec")->isVisible());
    EXPECT_TRUE(De<QComboBox>("cboEjerDecACrear")->isVisible());
    EXPECT_EQ(De<QComboBox>("cboEjerDecACrear")->currentText(), QStringLiteral("2020"));
    EXPECT_EQ(De<QComboBox>("cboPerDecACrear")->currentText(), QStringLiteral("2º Trimestre"));
    // The progress area is hidden until a run starts.
    EXPECT_FALSE(De<QWidget>("shpRegGuardados")->isVisible());
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    Pulsar("cmdTodosF");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"BG0002", "BG0003", "BS0001"}));
    Pulsar("cmdAceptar");

    EXPECT_EQ(Ventana(), nullptr);
    // The counter goes up once for each window closed, by Aceptar or by Cancelar, and stays at 0
    // while the window is still open.
    EXPECT_EQ(vueltas, 1);
    // 0 places take the quarterly rates, 2 places double, 3 places 2.3 times (7665.9 rounded).
    EXPECT_EQ(Importes(2020, 2, "BG0002"), (std::vector<std::int32_t>{0, 40000, 13332, 10000, 3333, 13333}));
    EXPECT_EQ(Importes(2020, 2, "BG0003"), (std::vector<std::int32_t>{2, 40000, 13332, 20000, 6666, 26666}));
    // The places scale the quota and the surcharge only: 10000 x 2.3 = 23000 and 3333 x 2.3 gives
    // 7666, which add up to 30666. The annual figures are stored as the rates have them.
    EXPECT_EQ(Importes(2020, 2, "BS0001"), (std::vector<std::int32_t>{3, 40000, 13332, 23000, 7666, 30666}));
    // Joining with || yields NULL as soon as one column is NULL, so this single comparison also
    // proves that none of the six was left unset.
    EXPECT_EQ(Consulta("SELECT T03_NOMMOD || '|' || T03_NUMREG || '|' || T03_FECPER || '|' || T03_INOMBRE || '|' || "
                       "T03_INUMLOC || '|' || T03_INOMMUN FROM T03_DECLARACIONES WHERE T03_NUMPUE = 3")
                  .at(0)
                  .CStr(),
              "MODELO Ñ|R-BS0001|20190301|BAR ÚNICO|7|VALDORA");
    // Rows are generated in list order, so BS0001 is the last one made and ends up as the selected
    // declaration.
    EXPECT_EQ(gListaDeclaraciones().SelCSCI,
              Numero("SELECT T02_CSCI FROM T02_RelacionDeclaraciones WHERE T02_NUMPER = 'BS0001'"));
    EXPECT_EQ(gNuevaDec().Ejercicio, 0);
}

TEST_F(Generacion073, DesdeDeclaracionesAntiguasSeCopianLosImportesGuardados) {
    // With every rate at 1, a quota of 23790 in the result can only have been copied from the
    // source declaration, not calculated again.
    Tasas(2020, 2, 1, 1, 1, 1);
    Declaracion(2020, 1, "BS0001", 4, 23790, 55);
    Declaracion(2020, 1, "BG0002", 2, 18300, 0);
    ASSERT_NE(Abrir("Antiguas"), nullptr);
    EXPECT_EQ(Ventana()->windowTitle(), QStringLiteral("Generar declaraciones desde declaraciones antiguas"));
    EXPECT_EQ(De<QComboBox>("cboEjerDec")->currentText(), QStringLiteral("2020"));
    EXPECT_EQ(De<QComboBox>("cboPerDec")->currentText(), QStringLiteral("1º Trimestre"));
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BG0002", "BS0001"}));
    // On opening, the first row is already highlighted; the click below is what changes the choice
    // to BS0001.
    EXPECT_EQ(Seleccionadas("lsvDeclaraciones"), QStringList{"BG0002"});
    PulsarFila("lsvDeclaraciones", 1);
    // Enter in the list does the work of cmdUnoF: the highlighted row crosses to the target.
    QTest::keyClick(De<QTreeWidget>("lsvDeclaraciones"), Qt::Key_Return);
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0001"});
    Pulsar("cmdAceptar");
    EXPECT_EQ(Ventana(), nullptr);
    // The quota and surcharge are the 23790 and 55 of the old declaration, and 23790 + 55 = 23845.
    // The annual surcharge of 2 is not the rate of 1 either, so the annual figures are carried
    // over as well.
    EXPECT_EQ(Importes(2020, 2, "BS0001"), (std::vector<std::int32_t>{4, 1, 2, 23790, 55, 23845}));
    // The two source declarations plus the one generated; BG0002 was never moved.
    EXPECT_EQ(Relaciones(), 3);
}

TEST_F(Generacion073, LosPermisosConDigitoNuncaSeOfrecenYLaListaVaciaQuedaInactiva) {
    // The type is changed in the table and, on the next line, in the declarant already loaded, so
    // the two agree whichever one is read.
    Sql("UPDATE T01_DECLARANTES SET T01_TIPEMP = 'C'");
    gDeclarante().TipEmp = QStringLiteral("C");
    // Both permits have a digit as their second character, where the permits of the other tests
    // have a letter.
    Censo("C10001", 1);
    Censo("C20002", 1);
    // The window opens even though no permit qualifies; having nothing to offer is not an error.
    ASSERT_NE(Abrir("Censo"), nullptr);
    EXPECT_TRUE(Filas("lsvDeclaraciones").isEmpty());
    EXPECT_FALSE(Activo("lsvDeclaraciones"));
    // With both lists empty there is nothing to move either way and nothing to generate.
    for (const char* boton : {"cmdUnoF", "cmdTodosF", "cmdUnoB", "cmdTodosB", "cmdAceptar"}) EXPECT_FALSE(Activo(boton)) << boton;
}

// Whether the list is active must follow from the rows it holds, not from the last census record
// read, which may be one that was skipped.
TEST_F(Generacion073, UnaUltimaFilaSaltadaNoDesactivaLaListaConFilas) {
    Censo("BS0001", 1);
    Censo("BS0002", 1);
    Censo("C00003", 1);  // last in the census's order, and never offered
    ASSERT_NE(Abrir("Censo"), nullptr);
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0001", "BS0002"}));
    EXPECT_TRUE(Activo("lsvDeclaraciones"));
    Pulsar("cmdTodosF");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"BS0001", "BS0002"}));
    EXPECT_TRUE(Activo("lsvDeclaracionesACrear"));
}

TEST_F(Generacion073, LosMovimientosYLosEstadosDeLosBotones) {
    Censo("BS0001", 1);
    Censo("BS0002", 1);
    ASSERT_NE(Abrir("Censo"), nullptr);
    EXPECT_TRUE(Activo("cmdUnoF") && Activo("cmdTodosF"));
    EXPECT_FALSE(Activo("cmdUnoB") || Activo("cmdTodosB") || Activo("cmdAceptar"));
    PulsarFila("lsvDeclaraciones", 1);
    Pulsar("cmdUnoF");
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0002"});
    // A row that arrives in the target is not highlighted, while the source highlights the row
    // that remains, so cmdUnoF can be pressed again without choosing.
    EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());
    EXPECT_EQ(Seleccionadas("lsvDeclaraciones"), QStringList{"BS0001"});
    EXPECT_TRUE(Activo("cmdAceptar") && Activo("cmdTodosB"));
    // The moved row is the target list's current one, not highlighted: a move back takes it.
    EXPECT_TRUE(Activo("cmdUnoB"));
    Pulsar("cmdUnoF");  // the last row of the source list
    EXPECT_TRUE(Filas("lsvDeclaraciones").isEmpty());
    EXPECT_FALSE(Activo("cmdUnoF") || Activo("cmdTodosF"));
    // BS0001 arrived second yet stands first: the target list is kept in permit order, not in
    // order of arrival.
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"BS0001", "BS0002"}));
    Pulsar("cmdUnoB");  // the current row, the one just moved
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0002"});
    EXPECT_EQ(Filas("lsvDeclaraciones"), QStringList{"BS0001"});
    QTreeWidget* destino = De<QTreeWidget>("lsvDeclaracionesACrear");
    // visualItemRect gives viewport coordinates, which is why the clicks go to the viewport and
    // not to the tree widget itself.
    const QPoint primera = destino->visualItemRect(destino->topLevelItem(0)).center();
    // The single click makes the row current before the double click moves it back.
    QTest::mouseClick(destino->viewport(), Qt::LeftButton, {}, primera);
    QTest::mouseDClick(destino->viewport(), Qt::LeftButton, {}, primera);  // the last row of the target list
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0001", "BS0002"}));
    // Emptying the target turns off both ways back and Aceptar, since there is nothing left to
    // generate.
    for (const char* boton : {"cmdUnoB", "cmdTodosB", "cmdAceptar"}) EXPECT_FALSE(Activo(boton)) << boton;
    Pulsar("cmdTodosF");
    Pulsar("cmdTodosB");
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0001", "BS0002"}));
    EXPECT_TRUE(Filas("lsvDeclaracionesACrear").isEmpty());
}

// A list refilled after a change of box behaves differently from one filled on opening: no row is
// highlighted until the user picks one.
TEST_F(Generacion073, OtroPeriodoDeOrigenRellenaSinFilaElegidaYVaciaElDestino) {
    Declaracion(2020, 1, "BS0001");
    Declaracion(2019, 4, "BS0002");
    Declaracion(2019, 4, "BS0003");
    ASSERT_NE(Abrir("Antiguas"), nullptr);
    // BS0001 is put in the target first, so that the later check can tell an emptied target from
    // one that never had rows.
    Pulsar("cmdTodosF");
    Elegir("cboEjerDec", QStringLiteral("2019"));
    // The only declarations of 2019 are in its fourth quarter, so the list stays empty until that
    // quarter is chosen too.
    EXPECT_TRUE(Filas("lsvDeclaraciones").isEmpty());
    Elegir("cboPerDec", QStringLiteral("4º Trimestre"));
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0002", "BS0003"}));
    EXPECT_TRUE(Seleccionadas("lsvDeclaraciones").isEmpty());
    // Without a chosen row the single move is off, although the list has two rows.
    EXPECT_FALSE(Activo("cmdUnoF"));
    EXPECT_TRUE(Filas("lsvDeclaracionesACrear").isEmpty());
    // The choice reaches the shared generation data as soon as the boxes change, before Aceptar.
    EXPECT_EQ(gGenDec().EjerDec, 2019);
    EXPECT_EQ(gGenDec().PerDec, 4);
    // The keyboard alone does not change a box.
    QTest::keyClick(De<QComboBox>("cboPerDec"), Qt::Key_Up);
    EXPECT_EQ(De<QComboBox>("cboPerDec")->currentText(), QStringLiteral("4º Trimestre"));
}

TEST_F(Generacion073, LaRuedaDelRatonNoCambiaNingunaCaja) {
    Declaracion(2020, 1, "BS0001");
    Declaracion(2020, 1, "BS0002");
    ASSERT_NE(Abrir("Antiguas"), nullptr);
    // One permit goes in each list. A change of source quarter would refill the source and empty
    // the target, so the lists also betray a wheel turn that took effect.
    Pulsar("cmdUnoF");
    // A copy, not a reference: it has to keep the values from before the wheel turns.
    const cQVGenDec antes = gGenDec();
    for (const char* combo : {"cboEjerDec", "cboPerDec", "cboEjerDecACrear", "cboPerDecACrear"}) {
        const QString texto = De<QComboBox>(combo)->currentText();
        // Over the box, with the focus elsewhere, and again with it.
        Pruebas::GirarRueda(De<QComboBox>(combo), -1);
        De<QComboBox>(combo)->setFocus();
        Pruebas::GirarRueda(De<QComboBox>(combo), 1);
        EXPECT_EQ(De<QComboBox>(combo)->currentText(), texto) << combo;
    }
    // The shared data is compared as well as the text of the boxes, since a box could look the
    // same after a change had already been passed on.
    EXPECT_EQ(gGenDec().EjerDec, antes.EjerDec);
    EXPECT_EQ(gGenDec().PerDec, antes.PerDec);
    EXPECT_EQ(gGenDec().EjerDecACrear, antes.EjerDecACrear);
    EXPECT_EQ(gGenDec().PerDecACrear, antes.PerDecACrear);
    EXPECT_EQ(Filas("lsvDeclaraciones"), QStringList{"BS0002"});
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0001"});
}

// Each heading is as wide as its list, and a highlighted row spans the list,
// beside the scroll bar when the rows need one.
TEST_F(Generacion073, LaCabeceraYLaFilaResaltadaTanAnchasComoLaLista) {
    // Three rows fit in the list; twenty need the scroll bar, which makes the viewport narrower
    // than the list.
    for (const int filas : {3, 20}) {
        SCOPED_TRACE(filas);
        Sql("DELETE FROM T04_CENSO");
        // Adding 1000 keeps the number at four digits, BS1001 to BS1020, so text order and numeric
        // order agree.
        for (int i = 1; i <= filas; ++i) Censo("BS" + std::to_string(1000 + i), 1);
        ASSERT_NE(Abrir("Censo"), nullptr);
        // One row is moved so that each list has a first row to measure.
        Pulsar("cmdUnoF");
        for (const auto& [lista, cabecera] : {std::pair{"lsvDeclaraciones", "lblNumPerDec"},
                                              std::pair{"lsvDeclaracionesACrear", "lblNumPerDecACrear"}}) {
            QTreeWidget* vista = De<QTreeWidget>(lista);
            EXPECT_EQ(De<QLabel>(cabecera)->geometry().left(), vista->geometry().left()) << cabecera;
            EXPECT_EQ(De<QLabel>(cabecera)->width(), vista->width()) << cabecera;
            // The row is compared with the viewport, not the list, because the viewport leaves out
            // the space the scroll bar takes.
            EXPECT_EQ(vista->visualItemRect(vista->topLevelItem(0)).width(), vista->viewport()->width()) << lista;
        }
        EXPECT_EQ(De<QTreeWidget>("lsvDeclaraciones")->verticalScrollBar()->isVisible(), filas > 3);
        EXPECT_EQ(De<QLabel>("lblNumPerDecACrear")->text(), QStringLiteral("Nº Permiso "));
        Pulsar("cmdCancelar");
        EXPECT_EQ(Ventana(), nullptr);
    }
    // One return for each of the two cancelled windows, and nothing written by either.
    EXPECT_EQ(vueltas, 2);
    EXPECT_EQ(Relaciones(), 0);
}

// After a permit is moved back, the row that shows the focus is the one a
// move takes, highlighted or not: Enter as it stands, or after the arrow keys
// chose another; its list's single-move button is on meanwhile.
TEST_F(Generacion073, TrasDevolverUnPermisoIntroMueveLaFilaActual) {
    for (const char* permiso : {"BS0001", "BS0002", "BS0003", "BS0004"}) Censo(permiso, 1);
    // One way of choosing a row after the move back: the list used, the arrow keys pressed in it,
    // and the permit that Enter must then move.
    struct Caso {
        const char* nombre;
        const char* lista;
        std::vector<Qt::Key> flechas;
        const char* movida;
    };
    // Each case starts with BS0001 (current), BS0003 and BS0004 in the source and BS0002 in the
    // target. One Down therefore reaches BS0003; of three Downs, the second reaches BS0004 and the
    // third stays there.
    const Caso casos[] = {
        {"Intro en la fuente", "lsvDeclaraciones", {}, "BS0001"},
        {"abajo en la fuente", "lsvDeclaraciones", {Qt::Key_Down}, "BS0003"},
        {"arriba, ya en la primera fila", "lsvDeclaraciones", {Qt::Key_Up}, "BS0001"},
        {"abajo hasta el final y una más", "lsvDeclaraciones", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "BS0004"},
        {"Intro en el destino", "lsvDeclaracionesACrear", {}, "BS0002"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_NE(Abrir("Censo"), nullptr);
        QTreeWidget* fuente = De<QTreeWidget>("lsvDeclaraciones");
        // Two Enters send BS0001 and BS0002 across: after the first, the next row is ready to move
        // without a click.
        QTest::keyClick(fuente, Qt::Key_Return);
        QTest::keyClick(fuente, Qt::Key_Return);
        PulsarFila("lsvDeclaracionesACrear", 0);
        Pulsar("cmdUnoB");
        // These are assertions, not expectations, because the expected permit of each case means
        // nothing from any other starting point.
        ASSERT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0001", "BS0003", "BS0004"}));
        ASSERT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0002"});
        EXPECT_TRUE(Seleccionadas("lsvDeclaraciones").isEmpty());
        EXPECT_TRUE(Seleccionadas("lsvDeclaracionesACrear").isEmpty());

        QTreeWidget* lista = De<QTreeWidget>(caso.lista);
        // The arrows have to act on the list under test, so it takes the focus away from the
        // button just pressed.
        lista->setFocus();
        for (Qt::Key flecha : caso.flechas) QTest::keyClick(lista, flecha);
        const bool enFuente = lista == fuente;
        EXPECT_TRUE(Activo(enFuente ? "cmdUnoF" : "cmdUnoB"));
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_TRUE(Filas(enFuente ? "lsvDeclaracionesACrear" : "lsvDeclaraciones").contains(QLatin1String(caso.movida)));
        // Checked in both lists: a row that was copied across instead of moved would pass the
        // check above.
        EXPECT_FALSE(Filas(caso.lista).contains(QLatin1String(caso.movida)));
        Pulsar("cmdCancelar");
    }
}

// The window is as wide as what it shows: from the census the lists stand
// where the source's quarter boxes would, each title over its list, and
// without the target's boxes (form 73K) it ends after the target list.
TEST_F(Generacion073, LaVentanaTanAnchaComoLoQueMuestra) {
    // The census record and the declaration make both sources available, as the cases below open
    // the window from each.
    Censo("BS0001", 1);
    Declaracion(2020, 1, "BH0009");
    // 390 / 15 is 26 pixels, the margin to find on the left and the most allowed on the right.
    constexpr int kMargen = 390 / 15;
    for (const auto& [formulario, origen] : {std::pair{0, "Antiguas"}, {0, "Censo"}, {1, "Antiguas"}, {1, "Censo"}}) {
        SCOPED_TRACE(std::to_string(formulario) + origen);
        // Set before Abrir, because the layout is decided for the form that is current when the
        // window opens.
        gGenDec().Declaracion = formulario;
        QWidget* ventana = Abrir(origen);
        ASSERT_NE(ventana, nullptr);
        // The extremes start inverted, left at the full width and right at 0, so the first visible
        // control replaces both.
        int izquierda = ventana->width();
        int derecha = 0;
        // Direct children only: x() is relative to the parent, so nested controls would be
        // measured from another origin.
        for (const QWidget* control : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisibleTo(ventana)) {
                izquierda = std::min(izquierda, control->x());
                // QRect::right() is left + width - 1, hence the 1 added to get the real edge.
                derecha = std::max(derecha, control->geometry().right() + 1);
            }
        EXPECT_EQ(izquierda, kMargen);
        EXPECT_LE(ventana->width() - derecha, kMargen);
        // The leftmost thing shown depends on the source: the list itself from the census, the
        // frame with the quarter boxes from old declarations.
        const QWidget* primero = De<QWidget>(std::string(origen) == "Censo" ? "lsvDeclaraciones" : "shpDecExis");
        EXPECT_EQ(De<QLabel>("lblDecExis")->x(), primero->x());
        EXPECT_EQ(De<QLabel>("lblDecACrear")->x(), De<QWidget>("lsvDeclaracionesACrear")->x());
        EXPECT_EQ(Pruebas::TextosCortados(*ventana), QStringList());
        Pulsar("cmdCancelar");
    }
}

TEST_F(Generacion073, UnTrimestreDestinoFueraDeLimiteSeRechazaAlAceptar) {
    Censo("BS0001", 1);
    ASSERT_NE(Abrir("Censo"), nullptr);
    // The third quarter is one past the maximum that the message names for 2026. The boxes accept
    // it; the limit is applied only on Aceptar.
    Elegir("cboEjerDecACrear", QStringLiteral("2026"));
    Elegir("cboPerDecACrear", QStringLiteral("3º Trimestre"));
    Pulsar("cmdTodosF");
    Preparar(QStringLiteral("Mensaje"), 1);
    Pulsar("cmdAceptar");
    ASSERT_EQ(Preguntas(QStringLiteral("Mensaje")).size(), 1);
    EXPECT_EQ(Preguntas(QStringLiteral("Mensaje")).at(0).at(0), QStringLiteral("El periodo máximo pare este año es el 2º Trimestre"));
    // A refusal leaves the window open for another quarter to be chosen, with no row written.
    EXPECT_NE(Ventana(), nullptr);
    EXPECT_EQ(Relaciones(), 0);
}

TEST_F(Generacion073, SinEjercicioDestinoLaPrimeraFilaFallaYNadaSeEscribe) {
    Censo("BS0001", 1);
    ASSERT_NE(Abrir("Censo"), nullptr);  // no declaration: no proposal
    EXPECT_TRUE(De<QComboBox>("cboEjerDecACrear")->currentText().isEmpty());
    Pulsar("cmdTodosF");
    Preparar(QStringLiteral("frmQVListaErrores"), {});
    Pulsar("cmdAceptar");
    // The missing year is reported once, at the first row, through the error list and not as a
    // message.
    ASSERT_EQ(Preguntas(QStringLiteral("frmQVListaErrores")).size(), 1);
    EXPECT_EQ(Relaciones(), 0);
    EXPECT_NE(Ventana(), nullptr);
}

// A row is written in two tables. When the detail fails its relation row must go too, while the
// rows finished earlier in the run stay.
TEST_F(Generacion073, UnDetalleQueNoSeGuardaNoDejaSuFilaDeRelacion) {
    Declaracion(2020, 1, "BH0009");
    Censo("BS0001", 1);
    Censo("BS0002", 1);
    ASSERT_NE(Abrir("Censo"), nullptr);
    Pulsar("cmdTodosF");
    // The trigger fires on the second generated row: by then the table holds two details, that of
    // BH0009 and that of BS0001. The model name restricts it to details made from the census.
    Sql("CREATE TRIGGER falla BEFORE INSERT ON T03_DECLARACIONES WHEN NEW.T03_NOMMOD = 'MODELO Ñ' "
        "AND (SELECT COUNT(*) FROM T03_DECLARACIONES) = 2 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Preparar(QStringLiteral("ShowError"), {});
    Pulsar("cmdAceptar");
    ASSERT_EQ(Preguntas(QStringLiteral("ShowError")).size(), 1);
    EXPECT_EQ(Preguntas(QStringLiteral("ShowError")).at(0).at(1), QStringLiteral("frmQVGenDec.cmdAceptar_Click"));
    EXPECT_TRUE(Preguntas(QStringLiteral("ShowError")).at(0).at(2).contains(QStringLiteral("disco lleno")));
    // The first row stays written; the second leaves nothing behind.
    EXPECT_EQ(Relaciones(), 2);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_NUMPER = 'BS0002'"), 0);
    // The outer join finds relation rows with no detail, whichever permit they belong to; there
    // must be none.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones r LEFT JOIN T03_DECLARACIONES d "
                     "ON d.T03_CSCI = r.T02_CSCI WHERE d.T03_CSCI IS NULL"),
              0);
    EXPECT_NE(Ventana(), nullptr);
    EXPECT_TRUE(De<QWidget>("shpRegGuardados")->isVisible());
    // With two rows the step is 50, and only the first was completed.
    EXPECT_EQ(De<QProgressBar>("barRegGuardados")->value(), 50);
    // The target keeps both permits after the failure, the one already written included.
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), (QStringList{"BS0001", "BS0002"}));
}

TEST_F(Generacion073, UnaDeclaracionSinDetalleNoSeOfreceComoOrigenYSeGeneraElResto) {
    Declaracion(2020, 1, "BS0001");
    // The new-declaration panel's relation row, its editor never saved.
    Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
        std::to_string(gDeclarante().CSDE) + ", 2020, 1, 'BS0002')");
    Declaracion(2020, 1, "BS0003");
    ASSERT_NE(Abrir("Antiguas"), nullptr);
    // BS0002 has a relation row for the quarter but no detail to copy from, so it is not offered.
    EXPECT_EQ(Filas("lsvDeclaraciones"), (QStringList{"BS0001", "BS0003"}));
    Pulsar("cmdTodosF");
    Pulsar("cmdAceptar");
    EXPECT_EQ(Ventana(), nullptr);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones JOIN T03_DECLARACIONES ON T03_CSCI = T02_CSCI "
                     "WHERE T02_EJERCICIO = 2020 AND T02_PERIODO = 2"),
              2);
    // The same count without the join: equal figures mean that no generated relation row lacks its
    // detail.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_PERIODO = 2"), 2);
}

TEST_F(Generacion073, UnaDeclaracionDelDestinoSinDetalleSeCompletaEnLugarDeRechazarse) {
    Declaracion(2020, 1, "BH0009");
    Censo("BS0001", 1);
    Censo("BS0002", 1);
    Sql("INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) VALUES (" +
        std::to_string(gDeclarante().CSDE) + ", 2020, 2, 'BS0001')");
    // The row just inserted has the highest key. It is kept to prove later that this same row
    // received the detail.
    const std::int32_t huerfana = Numero("SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones");
    ASSERT_NE(Abrir("Censo"), nullptr);
    // A relation row without detail still counts for the proposal: 2020/2 is taken as used and the
    // third quarter is offered, so the test goes back to the second by hand.
    EXPECT_EQ(De<QComboBox>("cboPerDecACrear")->currentText(), QStringLiteral("3º Trimestre"));
    Elegir("cboPerDecACrear", QStringLiteral("2º Trimestre"));
    Pulsar("cmdTodosF");
    Preparar(QStringLiteral("frmQVListaErrores"), {});
    Pulsar("cmdAceptar");
    EXPECT_TRUE(Preguntas(QStringLiteral("frmQVListaErrores")).isEmpty());
    EXPECT_EQ(Ventana(), nullptr);
    // Still one relation row for BS0001: its detail was added under the existing key instead of a
    // second declaration being made.
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones WHERE T02_NUMPER = 'BS0001'"), 1);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T03_DECLARACIONES WHERE T03_CSCI = " + std::to_string(huerfana) +
                     " AND T03_NOMMOD = 'MODELO Ñ'"),
              1);
    // BH0009, the completed BS0001 and the new BS0002.
    EXPECT_EQ(Relaciones(), 3);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM T02_RelacionDeclaraciones r LEFT JOIN T03_DECLARACIONES d "
                     "ON d.T03_CSCI = r.T02_CSCI WHERE d.T03_CSCI IS NULL"),
              0);
}

// The declaration last generated stays the open one, under its new key and
// no longer new: saved again at once, it updates its own row.
TEST_F(Generacion073, LaDeclaracionGeneradaSeGuardaOtraVezEnSuPropiaFila) {
    Declaracion(2020, 1, "BS0001");
    Tasas(2020, 2, 40000, 13332, 10000, 3333);
    Censo("BS0002", 1);
    // From the census, then from the declaration just made.
    for (const char* origen : {"Censo", "Antiguas"}) {
        SCOPED_TRACE(origen);
        ASSERT_NE(Abrir(origen), nullptr);
        Pulsar("cmdTodosF");
        Pulsar("cmdAceptar");
        ASSERT_EQ(Ventana(), nullptr);
        // Read right after the run, as this is the key under which the open declaration must be
        // saved again.
        const std::int32_t nueva = gListaDeclaraciones().SelCSCI;
        const std::int32_t relaciones = Relaciones();
        const std::int32_t detalles = Numero("SELECT COUNT(*) FROM T03_DECLARACIONES");
        cQVDeclaraciones& d = gDeclaraciones();
        // The model name is set to the name of the source, so the final query can pick out the row
        // saved in this pass by its text.
        d.NOMMOD = QString::fromLatin1(origen);
        d.Modificado = true;
        d.GuardarDeclaracion();
        // Both counts unchanged mean that the second save was an update; an insert would have
        // raised them.
        EXPECT_EQ(Relaciones(), relaciones);
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM T03_DECLARACIONES"), detalles);
        EXPECT_EQ(Numero("SELECT T03_CSCI FROM T03_DECLARACIONES WHERE T03_NOMMOD = '" + std::string(origen) + "'"),
                  nueva);
    }
}

// The step is 100 divided by the rows, rounded, with halves going to the even number: 100 / 6 =
// 16.67 gives 17, 100 / 8 = 12.5 gives 12, 100 / 200 = 0.5 gives 0. From 200 rows on the step is
// 0.
TEST(PasoProgreso, CienEntreLasFilasRedondeadoAlParMasCercano) {
    // Rows and step: 12.5 and 0.5 go to the even neighbour.
    const std::pair<int, int> casos[] = {{1, 100}, {3, 33}, {6, 17}, {8, 12}, {40, 2}, {67, 1}, {200, 0}, {201, 0}};
    for (const auto& [filas, paso] : casos) EXPECT_EQ(Generacion::PasoProgreso(filas), paso) << filas;
}

TEST_F(Generacion073, LaBarraAvanzaUnPasoPorFilaSinPasarDeCien) {
    Declaracion(2020, 1, "BH0009");
    // Rows to generate, and where the bar stands after the last one.
    const std::pair<int, int> casos[] = {{1, 100}, {3, 99}, {6, 85}, {8, 96}};
    // Three rows end at 3 x 33 = 99 and eight at 8 x 12 = 96. Six steps of 17 would make 102, so
    // the bar stays at the fifth, 85.
    for (const auto& [filas, final] : casos) {
        Sql("DELETE FROM T04_CENSO");
        for (int i = 1; i <= filas; ++i) Censo("BS" + std::to_string(1000 + i), 1);
        // Each run writes one more quarter and the next window proposes the one after it, so the
        // same permits can be generated again without clashing.
        ASSERT_NE(Abrir("Censo"), nullptr);
        // The window closes when the run succeeds and takes the bar with it, so the values are
        // gathered through the signal while the run goes on.
        QList<int> valores;
        QObject::connect(De<QProgressBar>("barRegGuardados"), &QProgressBar::valueChanged,
                         [&valores](int valor) { valores.append(valor); });
        Pulsar("cmdTodosF");
        Pulsar("cmdAceptar");
        ASSERT_EQ(Ventana(), nullptr) << filas;
        ASSERT_FALSE(valores.isEmpty()) << filas;
        EXPECT_EQ(valores.last(), final) << filas;
    }
}

TEST_F(Generacion073, CancelarPulsadoDuranteLaGeneracionNoHaceNada) {
    Declaracion(2020, 1, "BH0009");
    Censo("BS0001", 1);
    ASSERT_NE(Abrir("Censo"), nullptr);
    Pulsar("cmdTodosF");
    // The failure keeps the window open after the run. Had the run succeeded, the window would
    // have closed anyway and a cancel that took effect could not be told apart.
    Sql("CREATE TRIGGER falla BEFORE INSERT ON T03_DECLARACIONES WHEN NEW.T03_NOMMOD = 'MODELO Ñ' "
        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    Preparar(QStringLiteral("ShowError"), {});
    // A click on Cancelar and Esc, waiting while Aceptar starts the run.
    QPushButton* cancelar = De<QPushButton>("cmdCancelar");
    const QPointF centro = QRectF(cancelar->rect()).center();
    // Posted, not sent: the events wait in the queue until something processes events, during the
    // run or after it. The queue takes ownership of them, so they are not deleted here. A press
    // lists the left button as held, a release lists none.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(cancelar, new QMouseEvent(tipo, centro, cancelar->mapToGlobal(centro), Qt::LeftButton,
                                                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                               Qt::NoModifier));
    QCoreApplication::postEvent(Ventana(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Pulsar("cmdAceptar");
    // Delivers whatever the run left in the queue, so the checks below also cover a click or an
    // Esc that arrives late.
    QCoreApplication::processEvents();
    ASSERT_EQ(Preguntas(QStringLiteral("ShowError")).size(), 1);
    EXPECT_NE(Ventana(), nullptr);
    // No return was counted: neither the click nor Esc closed the window.
    EXPECT_EQ(vueltas, 0);
    EXPECT_EQ(Filas("lsvDeclaracionesACrear"), QStringList{"BS0001"});
}

TEST_F(Generacion073, LosTextosCabenEnAmbosIdiomas) {
    Censo("BS0001", 1);
    Declaracion(2020, 1, "BH0009");
    for (const char* idioma : {"E", "C"}) {
        // The language is set before Abrir, so each window is built with the texts of that
        // language.
        gFecha().IDI(QLatin1String(idioma));
        for (const auto& [formulario, origen] : {std::pair{0, "Antiguas"}, {0, "Censo"}, {1, "Antiguas"}, {1, "Censo"}}) {
            gGenDec().Declaracion = formulario;
            ASSERT_NE(Abrir(origen), nullptr);
            // The result lists the texts that do not fit, so a failure names them along with the
            // language and the source.
            EXPECT_EQ(Pruebas::TextosCortados(*Ventana()), QStringList()) << idioma << " " << origen;
            Pulsar("cmdCancelar");
        }
    }
}

}  // namespace
