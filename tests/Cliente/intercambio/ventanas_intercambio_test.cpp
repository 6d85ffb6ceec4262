/*
 * Drives the export and import windows as a user would, opening them from the main window's menu
 * and working them with clicks and keys. Export goes through two windows: the selection leaves the
 * chosen keys in the shared export state and gives way to the file window, which writes the file.
 * Import has one window, which reads a file, shows its counts and names the error log. Dialogs do
 * not wait for a user: answers are prepared before the click that needs them, and the questions
 * asked are read afterwards. While one of these windows is open the main menus stay off, and
 * closing it must bring them back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/Cliente/intercambio/intercambio_prueba.h"
#include "tests/apoyo/filas_vista.h"
#include "tests/apoyo/limite_escritura.h"

namespace Pruebas {
namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;

// Helpers shared by the export and import tests. Controls are looked up by object name, so
// renaming one in a window breaks the tests that reach it.
class VentanasIntercambio : public PruebaIntercambio {
protected:
    static QAction* Entrada(const char* nombre) {
        return MDIQV::Instancia()->findChild<QAction*>(QLatin1String(nombre));
    }
    static bool Activo(QWidget* ventana, const char* nombre) { return Hijo<QWidget>(ventana, nombre)->isEnabled(); }
    // True only if the window itself is on screen too, unlike the check of the bare test window,
    // which asks just whether the control was hidden.
    static bool Visible(QWidget* ventana, const char* nombre) { return Hijo<QWidget>(ventana, nombre)->isVisible(); }
    // Column 1 holds the NIF and column 2 the name.
    static QStringList Nifs(QTreeView* lista) { return Vista::Columna(lista, 1); }
    // The main window's menus are those of a task window.
    static bool MenusApagados() {
        // One menu stands for the rest here; its action is what the main window switches on and
        // off.
        return !MDIQV::Instancia()->findChild<QMenu*>(QStringLiteral("mnuUtil"))->menuAction()->isEnabled();
    }

    // Every text of the window fits its control, in Spanish and in Basque.
    static void TextosCaben(QWidget* ventana) {
        // Compared with an empty list, not just tested for emptiness, so that a failure prints the
        // texts that are cut.
        EXPECT_EQ(Pruebas::TextosCortados(*ventana), QStringList());
    }
};

// --- Export selection --------------------------------------------------------

TEST_F(VentanasIntercambio, SeleccionAlAbrirTodosEnOrdenDeNifYElPrimeroResaltado) {
    // Inserted out of NIF order, so that a list left in the order of insertion would fail.
    DeclaranteCompleto(NifConLetra(3), "TRES");
    DeclaranteCompleto(NifConLetra(1), "UNO");
    DeclaranteCompleto(NifConLetra(2), "DOS");
    Principal();
    Entrada("mnuExport")->trigger();

    QWidget* ventana = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(ventana, nullptr);
    auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
    auto* elegidos = Hijo<QTreeView>(ventana, "lsvDeclarantesExp");
    EXPECT_EQ(Nifs(existentes), QStringList({NifConLetra(1), NifConLetra(2), NifConLetra(3)}));
    EXPECT_EQ(Vista::Texto(existentes, 0, 2), "UNO");
    EXPECT_TRUE(Vista::Seleccionada(existentes, 0));
    EXPECT_EQ(Vista::Filas(elegidos), 0);
    // The buttons follow the rows: the highlighted first row allows moving one, and any rows at
    // all allow moving all. With nothing chosen yet, there is nothing to send back or to accept.
    EXPECT_TRUE(Activo(ventana, "cmdUnoF"));
    EXPECT_TRUE(Activo(ventana, "cmdTodosF"));
    for (const char* apagado : {"cmdUnoB", "cmdTodosB", "cmdAceptar", "picAceptar"})
        EXPECT_FALSE(Activo(ventana, apagado)) << apagado;
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblNumero")->text(), " NIF");
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblNombreExp")->text(), "Nombre");
    EXPECT_EQ(ventana->windowTitle(), "Exportación datos de declarantes");
    EXPECT_TRUE(MenusApagados());
    TextosCaben(ventana);

    // Clicking the picture of a disabled accept does nothing.
    Hijo<QAbstractButton>(ventana, "picAceptar")->click();
    // An accepted click would have replaced this window with the file window.
    EXPECT_NE(Tarea("frmQVExpDeclarantes"), nullptr);
}

TEST_F(VentanasIntercambio, SeleccionMueveUnoATodosYVuelve) {
    // The names carry the number of the NIF, and the insertion order 4, 2, 3, 1 agrees with
    // neither list's expected order.
    for (int i : {4, 2, 3, 1}) DeclaranteCompleto(NifConLetra(i), QStringLiteral("D%1").arg(i));
    Principal();
    Entrada("mnuExport")->trigger();
    QWidget* ventana = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(ventana, nullptr);
    auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
    auto* elegidos = Hijo<QTreeView>(ventana, "lsvDeclarantesExp");

    // The last row by Enter, then the first by double click: the export list keeps NIF order.
    Vista::HacerActual(existentes, 3);
    QTest::keyClick(existentes, Qt::Key_Return);
    EXPECT_EQ(Nifs(elegidos), QStringList{NifConLetra(4)});
    // Row 3 has gone and three rows remain, so the highlight falls on row 2. When a row in the
    // middle goes, the one that takes its place is highlighted instead.
    EXPECT_TRUE(Vista::Seleccionada(existentes, 2));  // the new last row
    // Taken once, before the clicks, so that both land on the same row. The double click must move
    // one row, not two.
    const QRect primera = Vista::Rectangulo(existentes, 0);
    QTest::mouseClick(existentes->viewport(), Qt::LeftButton, {}, primera.center());
    QTest::mouseDClick(existentes->viewport(), Qt::LeftButton, {}, primera.center());
    EXPECT_EQ(Nifs(elegidos), QStringList({NifConLetra(1), NifConLetra(4)}));
    EXPECT_EQ(Nifs(existentes), QStringList({NifConLetra(2), NifConLetra(3)}));
    EXPECT_TRUE(Vista::Seleccionada(existentes, 0));
    EXPECT_TRUE(Activo(ventana, "cmdAceptar"));
    EXPECT_TRUE(Activo(ventana, "picAceptar"));
    EXPECT_TRUE(Activo(ventana, "cmdTodosB"));
    // The export list has two rows but none highlighted: rows arriving there are not selected, so
    // moving one back needs a click first.
    EXPECT_FALSE(Activo(ventana, "cmdUnoB"));

    // Enter in a list without a highlighted row moves nothing.
    QTest::keyClick(elegidos, Qt::Key_Return);
    EXPECT_EQ(Vista::Filas(elegidos), 2);

    // One back by its button once a row of the export list is clicked.
    EXPECT_FALSE(Activo(ventana, "cmdUnoB"));
    QTest::mouseClick(elegidos->viewport(), Qt::LeftButton, {},
                      Vista::Rectangulo(elegidos, 1).center());
    Hijo<QAbstractButton>(ventana, "cmdUnoB")->click();
    // Row 1 was NIF 4; it goes back to its place in NIF order, after 2 and 3.
    EXPECT_EQ(Nifs(elegidos), QStringList{NifConLetra(1)});
    EXPECT_EQ(Nifs(existentes), QStringList({NifConLetra(2), NifConLetra(3), NifConLetra(4)}));
    // Moving back leaves no highlight in the export list, whereas moving forward highlights the
    // next row of the list it came from.
    EXPECT_TRUE(Vista::FilasSeleccionadas(elegidos).isEmpty());

    Hijo<QAbstractButton>(ventana, "cmdTodosF")->click();
    EXPECT_EQ(Nifs(elegidos), QStringList({NifConLetra(1), NifConLetra(2), NifConLetra(3), NifConLetra(4)}));
    EXPECT_EQ(Vista::Filas(existentes), 0);
    // An emptied list turns off both of its buttons, the one for a single row and the one for all.
    EXPECT_FALSE(Activo(ventana, "cmdUnoF"));
    EXPECT_FALSE(Activo(ventana, "cmdTodosF"));

    Hijo<QAbstractButton>(ventana, "cmdTodosB")->click();
    EXPECT_EQ(Vista::Filas(existentes), 4);
    EXPECT_EQ(Vista::Filas(elegidos), 0);
    EXPECT_FALSE(Activo(ventana, "cmdAceptar"));
}

// Enter must act on the row that is highlighted at that moment, even if the highlight came from
// the arrow keys and not from a click. Otherwise a button switched off by an earlier move back
// would leave the keyboard without effect.
TEST_F(VentanasIntercambio, SeleccionIntroMueveLaFilaResaltadaConLasFlechasTrasDevolver) {
    for (int i : {1, 2, 3}) DeclaranteCompleto(NifConLetra(i), QStringLiteral("D%1").arg(i));
    Principal();
    // Where a move-one button is off while no row is highlighted: after all
    // back, and after rows moved back one at a time (0: all back at once).
    struct Caso {
        const char* nombre;
        // How many rows are sent back one at a time after all three were chosen.
        int devueltas;
        // Whether the keys are pressed in the export list; otherwise they go to the list of
        // existing declarants.
        bool enElegidos;
    };
    // With three declarants, the cases start from 3 existing and 0 chosen, 2 existing and 1
    // chosen, and 1 existing and 2 chosen.
    for (const Caso& caso : {Caso{"todos atrás", 0, false}, Caso{"dos atrás, en los existentes", 2, false},
                             Caso{"uno atrás, en los elegidos", 1, true}}) {
        SCOPED_TRACE(caso.nombre);
        Entrada("mnuExport")->trigger();
        QWidget* ventana = Tarea("frmQVExpDeclarantes");
        ASSERT_NE(ventana, nullptr);
        auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
        auto* elegidos = Hijo<QTreeView>(ventana, "lsvDeclarantesExp");
        Hijo<QAbstractButton>(ventana, "cmdTodosF")->click();
        if (caso.devueltas == 0) Hijo<QAbstractButton>(ventana, "cmdTodosB")->click();
        for (int i = 0; i < caso.devueltas; ++i) {
            // Row 0 has to be clicked on each turn, since a move back clears the highlight and
            // switches off the button.
            QTest::mouseClick(elegidos->viewport(), Qt::LeftButton, {},
                              Vista::Rectangulo(elegidos, 0).center());
            Hijo<QAbstractButton>(ventana, "cmdUnoB")->click();
        }
        QTreeView* origen = caso.enElegidos ? elegidos : existentes;
        QTreeView* destino = caso.enElegidos ? existentes : elegidos;
        // The case is worth testing only if the button is off here, so a window that left it on
        // stops the test instead of passing for the wrong reason.
        ASSERT_FALSE(Activo(ventana, caso.enElegidos ? "cmdUnoB" : "cmdUnoF"));
        const int enOrigen = Vista::Filas(origen);
        const int enDestino = Vista::Filas(destino);
        // A row highlighted with the arrow keys: the next one, or at the end the one before.
        origen->setFocus();
        // A list can have a current row with none highlighted. At the last row, Down would have
        // nowhere to go and highlight nothing, so Up is used. With no current row the index is -1,
        // which counts as not at the end.
        const bool alFinal = origen->currentIndex().row() == enOrigen - 1;
        QTest::keyClick(origen, alFinal ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(Vista::FilasSeleccionadas(origen).size(), 1);
        // Read before Enter, because the row leaves this list when it moves.
        const QString resaltado = Vista::Texto(origen, Vista::FilasSeleccionadas(origen).at(0), 1);
        QTest::keyClick(origen, Qt::Key_Return);
        EXPECT_EQ(Vista::Filas(origen), enOrigen - 1);
        EXPECT_EQ(Vista::Filas(destino), enDestino + 1);
        EXPECT_TRUE(Nifs(destino).contains(resaltado));
        // Closing the window makes the next case start from a new one, with all three declarants
        // back among the existing.
        Hijo<QAbstractButton>(ventana, "cmdCancelar")->click();
    }
}

TEST_F(VentanasIntercambio, SeleccionAceptarPasaLasClavesYAbreElFichero) {
    // B is inserted before A, so the order of keys is the reverse of the order of NIFs.
    const auto b = DeclaranteCompleto(NifConLetra(2), "B");
    const auto a = DeclaranteCompleto(NifConLetra(1), "A");
    DeclaranteCompleto(NifConLetra(3), "C");
    Principal();
    Entrada("mnuExport")->trigger();
    QWidget* ventana = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(ventana, nullptr);
    auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
    Vista::HacerActual(existentes, 1);
    Hijo<QAbstractButton>(ventana, "cmdUnoF")->click();
    // Once B has gone, A is row 0. Choosing B first makes the order of choice differ from NIF
    // order as well.
    Vista::HacerActual(existentes, 0);
    Hijo<QAbstractButton>(ventana, "cmdUnoF")->click();

    Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();

    const Comun::Variant& claves = gExportaciones().vBufferDtes;
    // An upper bound of 1 means two keys, counted from 0. They come out as A, then B: NIF order,
    // neither the order of choice nor that of insertion.
    ASSERT_EQ(claves.UBound(), 1);
    EXPECT_EQ(claves(0).CLng(), a);
    EXPECT_EQ(claves(1).CLng(), b);
    EXPECT_EQ(Tarea("frmQVExpDeclarantes"), nullptr);
    EXPECT_NE(Tarea("frmQVFicheroAExportar"), nullptr);
    // The file window takes the place of the selection instead of opening on top of it, so one
    // task stays open and the menus do not come back in between.
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(MenusApagados());
}

TEST_F(VentanasIntercambio, SeleccionCancelarOCerrarDevuelveLosMenus) {
    DeclaranteCompleto(NifConLetra(1), "A");
    Principal();
    // Closing the subwindow by its frame does not go through the cancel button, yet it has to
    // restore the menus too. The second turn also shows that the window can be opened again after
    // a cancel.
    for (bool porBoton : {true, false}) {
        Entrada("mnuExport")->trigger();
        QWidget* ventana = Tarea("frmQVExpDeclarantes");
        ASSERT_NE(ventana, nullptr);
        ASSERT_TRUE(MenusApagados());
        if (porBoton)
            Hijo<QAbstractButton>(ventana, "cmdCancelar")->click();
        else
            MDIQV::Instancia()->Marco()->activeSubWindow()->close();
        EXPECT_EQ(TareasAbiertas(), 0);
        EXPECT_FALSE(MenusApagados());
    }
}

TEST_F(VentanasIntercambio, SeleccionOrdenaLosNifsEnOrdenEspanol) {
    // A NIF imported in lower case by an earlier version.
    for (const char* nif : {"X1234567L", "b12345674", "A58818501"}) DeclaranteCompleto(nif, "EMPRESA");
    Principal();
    Entrada("mnuExport")->trigger();
    QWidget* ventana = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(ventana, nullptr);
    auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
    // By character code the lower-case "b" would come after "X". In Spanish order case does not
    // separate letters, so it falls between A and X.
    const QStringList orden{"A58818501", "b12345674", "X1234567L"};
    EXPECT_EQ(Nifs(existentes), orden);

    // One by one, from the last: each move sorts the export list.
    for (int i = 2; i >= 0; --i) {
        // Going from the last row up, the rows still to be moved keep their index. They also
        // arrive in reverse order, so a list that merely appended them would come out backwards.
        Vista::HacerActual(existentes, i);
        Hijo<QAbstractButton>(ventana, "cmdUnoF")->click();
    }
    EXPECT_EQ(Nifs(Hijo<QTreeView>(ventana, "lsvDeclarantesExp")), orden);
    // Moving all at once is a different route from moving one by one, and must give the same
    // order.
    Hijo<QAbstractButton>(ventana, "cmdTodosB")->click();
    Hijo<QAbstractButton>(ventana, "cmdTodosF")->click();
    EXPECT_EQ(Nifs(Hijo<QTreeView>(ventana, "lsvDeclarantesExp")), orden);
}

TEST_F(VentanasIntercambio, SeleccionMueveUnaFilaMasAllaDeLas32767) {
    // Row numbers past a 16-bit count: the row after the moved one is chosen as in a short list.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
        "INSERT INTO T01_DECLARANTES (T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE, T01_CODPRO) "
        "SELECT 'B', 'OB12345', printf('%08dX', i), 'EMPRESA ' || i, 60 FROM n");
    Principal();
    Entrada("mnuExport")->trigger();
    QWidget* ventana = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(ventana, nullptr);
    auto* existentes = Hijo<QTreeView>(ventana, "lsvDeclarantes");
    ASSERT_EQ(Vista::Filas(existentes), 40000);
    Vista::HacerActual(existentes, 39998);
    QTest::keyClick(existentes, Qt::Key_Return);
    EXPECT_EQ(Nifs(Hijo<QTreeView>(ventana, "lsvDeclarantesExp")), QStringList{"00039999X"});
    // Row 39998 held number 39999. With that gone, number 40000 moves up into the same index and
    // gets the highlight. An index kept in 16 bits could not hold 39998.
    EXPECT_EQ(Vista::FilaElegida(existentes), 39998);
    EXPECT_EQ(Vista::Texto(existentes, 39998, 1), "00040000X");
}

// --- Export file ---------------------------------------------------------------

class VentanaFichero : public VentanasIntercambio {
protected:
    // Reaches the file window through the selection, so the chosen keys are set as in real use.
    // The name has an Ñ so that the written file can show its encoding. Returns null if the file
    // window did not open, which the tests check first.
    QWidget* AbrirFichero() {
        DeclaranteCompleto(NifConLetra(1), "AÑO");
        Principal();
        Entrada("mnuExport")->trigger();
        QWidget* seleccion = Tarea("frmQVExpDeclarantes");
        Hijo<QAbstractButton>(seleccion, "cmdTodosF")->click();
        Hijo<QAbstractButton>(seleccion, "cmdAceptar")->click();
        return Tarea("frmQVFicheroAExportar");
    }
};

TEST_F(VentanaFichero, AlAbrirLaRutaPorDefectoYSoloAceptarYCancelar) {
    QWidget* ventana = AbrirFichero();
    ASSERT_NE(ventana, nullptr);
    // The default path is proposed before the user chooses anything; the tests' temporary folder
    // keeps the file away from real data.
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFichero")->text(), carpeta.path() + "/Declaran.txt");
    for (const char* visible : {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"})
        EXPECT_TRUE(Visible(ventana, visible)) << visible;
    for (const char* oculto : {"CmdContinuar", "picContinuar", "barProgreso", "lblAviso"})
        EXPECT_FALSE(Visible(ventana, oculto)) << oculto;
    EXPECT_EQ(ventana->windowTitle(), "Exportar datos del declarante - Elección del fichero");
    TextosCaben(ventana);
}

TEST_F(VentanaFichero, CambiarElFicheroYCancelarElDialogoLoConserva) {
    QWidget* ventana = AbrirFichero();
    ASSERT_NE(ventana, nullptr);
    // The two answers are used in order: a new path for the first click and a cancelled dialog for
    // the second. They must be prepared before the clicks, since the dialog takes its answer as it
    // opens.
    Preparar("DialogoFichero", Ruta("otro.txt"));
    Preparar("DialogoFichero", QString());
    Hijo<QAbstractButton>(ventana, "cmdModificar")->click();
    Hijo<QAbstractButton>(ventana, "cmdModificar")->click();
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFichero")->text(), Ruta("otro.txt"));
    const auto peticiones = Preguntas("DialogoFichero");
    ASSERT_EQ(peticiones.size(), 2);
    // The first request starts from the default path. It also carries the title, the filter, the
    // starting folder and the extension.
    EXPECT_EQ(peticiones[0], QStringList({"Cambiar fichero de salida", carpeta.path() + "/Declaran.txt", "*.txt (*)",
                                          carpeta.path() + "/", "txt"}));
}

TEST_F(VentanaFichero, ExportarCompletoYContinuarVuelveAlPrincipal) {
    QWidget* ventana = AbrirFichero();
    ASSERT_NE(ventana, nullptr);
    // Uses the picture, which has to start the run just as the button beside it does.
    Hijo<QAbstractButton>(ventana, "picAceptar")->click();

    // The name begins at position 17, after 1 + 7 + 9 characters. In the file's encoding Ñ is the
    // single byte D1, so three bytes cover the whole name; in UTF-8 they would not.
    EXPECT_EQ(Leer(Ruta("Declaran.txt")).mid(17, 3), "A\xD1O");
    for (const char* visible : {"CmdContinuar", "picContinuar", "barProgreso", "lblAviso"})
        EXPECT_TRUE(Visible(ventana, visible)) << visible;
    for (const char* oculto : {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"})
        EXPECT_FALSE(Visible(ventana, oculto)) << oculto;
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblAviso")->text(), "Proceso finalizado");
    auto* barra = Hijo<QProgressBar>(ventana, "barProgreso");
    // The bar ends full whatever its scale, so the check compares it with its own maximum.
    EXPECT_EQ(barra->value(), barra->maximum());

    Hijo<QAbstractButton>(ventana, "CmdContinuar")->click();
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_FALSE(MenusApagados());
}

TEST_F(VentanaFichero, SobreescrituraRechazadaNoDiceFinalizado) {
    QWidget* ventana = AbrirFichero();
    ASSERT_NE(ventana, nullptr);
    // The file must exist before accepting, as that is what makes the run ask whether to overwrite
    // it.
    Escribir(Ruta("Declaran.txt"), "anterior");
    Preparar("Mensaje", 2);
    Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();

    EXPECT_EQ(Leer(Ruta("Declaran.txt")), "anterior");
    // A refusal is neither a success nor an error: the old file stays as it was, no closing notice
    // appears, and the window goes back to its first state so the user can choose another file or
    // cancel.
    EXPECT_FALSE(Visible(ventana, "lblAviso"));
    EXPECT_TRUE(Visible(ventana, "cmdAceptar"));
    EXPECT_TRUE(Visible(ventana, "cmdCancelar"));
}

TEST_F(VentanaFichero, UnaCarpetaQueNoExisteCierraLaVentanaTrasElError) {
    QWidget* ventana = AbrirFichero();
    ASSERT_NE(ventana, nullptr);
    // The run takes its path from this label, so setting the text directly stands in for choosing
    // a file through the dialog.
    Hijo<QLabel>(ventana, "lblFichero")->setText(Ruta("no-existe/Declaran.txt"));
    Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();

    // Reading the errors also marks them as expected; otherwise the end of the test would report
    // the dialog as a failure.
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Errores()[0].at(0), "frmQVFicheroAExportar");
    // After an error the window closes by itself, with no Continue to press, and the menus still
    // have to come back.
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_FALSE(MenusApagados());
}

// --- Import ------------------------------------------------------------------

class VentanaImportacion : public VentanasIntercambio {
protected:
    // Opens the import from its menu entry and returns the window, or null if it did not open. A
    // test may write the import file after this, since it is read only on accepting.
    QWidget* AbrirImportacion() {
        Principal();
        Entrada("mnuImportDec")->trigger();
        return Tarea("frmQVImpDeclarantes");
    }
    static QStringList Cuentas(QWidget* ventana) {
        QStringList cuentas;
        // The first count is the declarants imported, the second the rejected lines and the last
        // the total of lines read. They are kept as text, as the user sees them.
        for (const char* nombre : {"lblNumImp", "lblNumInc", "lblNumSus", "lblNumIgn", "lblNumTot"})
            cuentas << Hijo<QLabel>(ventana, nombre)->text();
        return cuentas;
    }
};

TEST_F(VentanaImportacion, AlAbrirQuitaElDeclaranteYMuestraLoPorDefecto) {
    // Leaves a declarant open, whose key the import has to reset to 0: the import may change the
    // database under it.
    gDeclarante().CSDE = 7;
    QWidget* ventana = AbrirImportacion();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(gDeclarante().CSDE, 0);
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFichero")->text(), carpeta.path() + "/Declaran.txt");
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErroresFich")->text(), carpeta.path() + "/Errores.log");
    EXPECT_EQ(Cuentas(ventana), QStringList({"0", "0", "0", "0", "0"}));
    for (const char* oculto :
         {"CmdContinuar", "picContinuar", "barProgreso", "lblAviso", "lblFicheroErrores", "lblFicheroErroresFich"})
        EXPECT_FALSE(Visible(ventana, oculto)) << oculto;
    EXPECT_TRUE(Visible(ventana, "chkAutomatico"));
    EXPECT_TRUE(Visible(ventana, "fraDeclarantes"));
    EXPECT_TRUE(MenusApagados());
    TextosCaben(ventana);

    // The warning each time the option goes on, nothing when it goes off.
    auto* automatico = Hijo<QCheckBox>(ventana, "chkAutomatico");
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    // Three clicks turn the option on, off and on again, hence two warnings and a checked box at
    // the end. The click goes near the left edge, where the box is, since the control may be wider
    // than its text.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(automatico, Qt::LeftButton, {}, QPoint(8, automatico->height() / 2));
    EXPECT_EQ(Mensajes(), QStringList(2, "Con esta opción se sustituirán los declarantes de la base de datos por los "
                                         "del fichero."));
    EXPECT_TRUE(automatico->isChecked());
}

TEST_F(VentanaImportacion, UnaEjecucionMuestraSusCuentasYElRegistroDeErrores) {
    QWidget* ventana = AbrirImportacion();
    ASSERT_NE(ventana, nullptr);
    // The third line would be a new declarant with the first one's operator-company number.
    QByteArray bytes;
    // The first line is valid, and the second has a NIF whose control letter does not match its
    // number. Each line fills the 148 positions of a record before its line end.
    for (const QString& nif : {NifConLetra(1), QStringLiteral("12345678A"), NifConLetra(2)})
        bytes += Intercambio::CodificarAnsi("B" "OB12345" + nif + QString("EMPRESA").leftJustified(40) + "CL" +
                                            QString("MAYOR").leftJustified(30) + "00012" "A " "1 " "3 " "IZQ" "60"
                                            "60001" "007" + QString("HARRIZURI/PEÑALBERA").leftJustified(25) + "945" "1234567\r\n");
    Escribir(Ruta("Declaran.txt"), bytes);

    Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();

    // One imported and two rejected add up to the three lines read. A bad line does not stop the
    // run, or the third would not have been counted.
    EXPECT_EQ(Cuentas(ventana), QStringList({"1", "2", "0", "0", "3"}));
    for (const char* visible :
         {"CmdContinuar", "picContinuar", "barProgreso", "lblAviso", "lblFicheroErrores", "lblFicheroErroresFich"})
        EXPECT_TRUE(Visible(ventana, visible)) << visible;
    for (const char* oculto : {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"})
        EXPECT_FALSE(Visible(ventana, oculto)) << oculto;
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblAviso")->text(), "Proceso finalizado");
    // This text and the path of the log appear only if lines were rejected; on opening they are
    // hidden.
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErrores")->text(), "Ha habido errores de carga. Consulte el fichero:");
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErroresFich")->text(), Ruta("Errores.log"));
    EXPECT_EQ(Declarantes(), 1);

    Hijo<QAbstractButton>(ventana, "picContinuar")->click();
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_FALSE(MenusApagados());
}

// A log that could not take every rejected line is not offered to be read:
// the window says, in the program's language, that it could not be written
// and why.
TEST_F(VentanaImportacion, UnRegistroQueNoSePudoEscribirSeDiceEnVezDeOfrecerlo) {
    const struct {
        std::int16_t idioma;
        QString titulo, fichero, error;
    } casos[] = {
        {0, "No se han podido guardar los errores de carga:", Ruta("Errores.log") + ": el sistema no permitió escribirlo",
         "No se puede escribir el fichero " + Ruta("Errores.log") + ": el sistema no permitió escribirlo"},
        {1000, "Ezin izan dira karga-erroreak gorde:", Ruta("Errores.log") + ": sistemak ez du idazten utzi",
         "Ezin da " + Ruta("Errores.log") + " fitxategia idatzi: sistemak ez du idazten utzi"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        GeneralQV::IdiomaOffset = caso.idioma;
        QWidget* ventana = AbrirImportacion();
        ASSERT_NE(ventana, nullptr);
        QByteArray bytes;
        // Both NIFs have a wrong control letter, so each line is rejected and needs its own entry
        // in the log. The lines stop after the name, and the fields missing after it are read as
        // blanks.
        for (const char* nif : {"12345678A", "12345678B"})
            bytes += Intercambio::CodificarAnsi("B" "OB12345" + QString(nif) + QString("EMPRESA").leftJustified(40) +
                                                "\r\n");
        Escribir(Ruta("Declaran.txt"), bytes);
        {
            // Room for the first line of the log only.
            const LimiteDeEscritura limite(100);
            // The click is inside the block so that the limit covers the run and nothing else. The
            // import file, two lines of 57 characters plus line ends, is already written by then,
            // and would not fit under the limit itself.
            Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();
        }
        // The run stopped there, and said why.
        EXPECT_EQ(Errores().last().value(2), caso.error);
        EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErrores")->text(), caso.titulo);
        EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErroresFich")->text(), caso.fichero);
        // The reason makes this text longer than a plain path, so the whole of it is in the
        // tooltip as well.
        EXPECT_EQ(Hijo<QLabel>(ventana, "lblFicheroErroresFich")->toolTip(), caso.fichero);
        EXPECT_TRUE(Visible(ventana, "lblFicheroErrores"));
        EXPECT_TRUE(Visible(ventana, "lblFicheroErroresFich"));
        TextosCaben(ventana);
        // Closes the window, so that the next language opens a new one with its own texts.
        Hijo<QAbstractButton>(ventana, "picContinuar")->click();
        GeneralQV::IdiomaOffset = 0;
    }
}

TEST_F(VentanaImportacion, SinFicheroDiceQueLaEjecucionFallo) {
    // Set before the window opens, because its texts are chosen in the language of that moment.
    GeneralQV::IdiomaOffset = 1000;
    QWidget* ventana = AbrirImportacion();
    ASSERT_NE(ventana, nullptr);
    TextosCaben(ventana);
    Preparar("Mensaje", 1);
    Hijo<QAbstractButton>(ventana, "cmdAceptar")->click();
    // The language is global and goes back to Spanish as soon as the run ends. The checks below
    // read texts already placed in the window, so they still see Basque.
    GeneralQV::IdiomaOffset = 0;

    EXPECT_EQ(Mensajes(), QStringList{"Aipatutako fitxategia ez dago."});
    EXPECT_EQ(Cuentas(ventana), QStringList({"0", "0", "0", "0", "0"}));
    // The notice must tell a run that stopped from one that finished. The counts alone would not,
    // because an empty file would leave zeros too.
    EXPECT_EQ(Hijo<QLabel>(ventana, "lblAviso")->text(), "Inportazioa eten egin da");
    EXPECT_TRUE(Visible(ventana, "CmdContinuar"));
    // No line was rejected, so there is no log to send the user to, even though the run failed.
    EXPECT_FALSE(Visible(ventana, "lblFicheroErrores"));
}

TEST_F(VentanasIntercambio, LasVentanasDeExportacionEnEuskeraCaben) {
    DeclaranteCompleto(NifConLetra(1), "A");
    // Set before the main window is created, so that the menus and both export windows are all in
    // Basque.
    GeneralQV::IdiomaOffset = 1000;
    Principal();
    Entrada("mnuExport")->trigger();
    QWidget* seleccion = Tarea("frmQVExpDeclarantes");
    ASSERT_NE(seleccion, nullptr);
    TextosCaben(seleccion);
    EXPECT_EQ(Hijo<QLabel>(seleccion, "lblDecAExp")->text(), "Aukeratutako aitortzaileak");
    // The file window can be reached only by accepting a selection, so the single declarant is
    // chosen first.
    Hijo<QAbstractButton>(seleccion, "cmdTodosF")->click();
    Hijo<QAbstractButton>(seleccion, "cmdAceptar")->click();
    QWidget* fichero = Tarea("frmQVFicheroAExportar");
    ASSERT_NE(fichero, nullptr);
    TextosCaben(fichero);
    EXPECT_EQ(Hijo<QAbstractButton>(fichero, "cmdCancelar")->text(), "&Utzi");
    // Back to Spanish, since later tests in the same process compare Spanish texts.
    GeneralQV::IdiomaOffset = 0;
}

}  // namespace
}  // namespace Pruebas
