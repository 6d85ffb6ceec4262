/*
 * Exercises the declarant list in its two uses, opening and deleting, against three declarants
 * whose NIF order and name order differ. A choice made by double click, Enter or button sets the
 * shared gDeclarante(); opening then asks for a form through a prepared dialog and hands over to
 * that form's declaration list, while deleting asks for confirmation first. Cancelling, closing
 * the frame and Ctrl+F4 must all give the menus back. The rows are created before the main window,
 * whose recent entries are checked as well.
 */
#include "Cliente/declarantes/frmQVListaDeclarantes.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "Cliente/shell/nucleo/cadenas.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"
#include "tests/apoyo/filas_vista.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::NifConLetra;

class ElegirDeclarante : public Pruebas::PruebaVentanasDeclarantes {
protected:
    void SetUp() override {
        PruebaVentanasDeclarantes::SetUp();
        // NIF order and name order differ.
        claves = {Declarante(NifConLetra(3), "ALFA", "OB00001"), Declarante(NifConLetra(1), "CHARLIE", "OB00002"),
                  Declarante(NifConLetra(2), "BRAVO", "OB00003", OtraProvincia(), "LEJOS")};
        // Called after the rows exist; the first recent entry then belongs to the last declarant
        // created.
        Principal();
    }

    // Both menu commands lead to the same form, which takes its title and button text from the
    // command used.
    QWidget* Abrir(const char* mandato) {
        Entrada(mandato)->trigger();
        return Tarea("frmQVListaDeclarantes");
    }
    static QTreeView* Lista(QWidget* v) { return Hijo<QTreeView>(v, "lsvDeclarantes"); }
    // A column of every row, in the order shown.
    static QStringList Columna(QWidget* v, int columna) { return Vista::Columna(Lista(v), columna); }
    // Sends a plain click and then the double click, as a real mouse does. The events go to the
    // viewport, which is the widget that receives the mouse in an item view.
    void DobleClic(QWidget* v, int fila) {
        QTreeView* lista = Lista(v);
        const QRect celda = Vista::Rectangulo(lista, fila);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    }

    // Keys in order of creation: ALFA has NIF 3, CHARLIE NIF 1 and BRAVO NIF 2. By NIF the rows
    // are therefore claves[1], claves[2], claves[0], and by name claves[0], claves[2], claves[1].
    std::vector<std::int32_t> claves;
};

TEST_F(ElegirDeclarante, AbrirMuestraTodosPorNifConElPrimeroElegidoYLosMenusApagados) {
    QWidget* v = Abrir("mnuAbrDec");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Abrir declarante");
    EXPECT_EQ(Hijo<QPushButton>(v, "cmdAceptar")->text(), "&Aceptar");
    EXPECT_EQ(Columna(v, 1), (QStringList{NifConLetra(1), NifConLetra(2), NifConLetra(3)}));
    // Keys are shown padded to four digits, 7 as "0007", and follow the NIF order of the rows.
    EXPECT_EQ(Columna(v, 0), (QStringList{QStringLiteral("%1").arg(claves[1], 4, 10, QLatin1Char('0')),
                                          QStringLiteral("%1").arg(claves[2], 4, 10, QLatin1Char('0')),
                                          QStringLiteral("%1").arg(claves[0], 4, 10, QLatin1Char('0'))}));
    const QString propia = NombreReferencia("SELECT T01_PROCAS FROM T01_PROVINCIAS WHERE T01_PROID = " +
                                            std::to_string(kProvinciaPropia)).toUpper();
    const QString otra = NombreReferencia("SELECT T01_PROCAS FROM T01_PROVINCIAS WHERE T01_PROID = " +
                                          std::to_string(OtraProvincia())).toUpper();
    // The middle row is BRAVO, the one declarant created in the other province.
    EXPECT_EQ(Columna(v, 4), (QStringList{propia, otra, propia}));
    EXPECT_EQ(Columna(v, 3)[1], "LEJOS");
    EXPECT_TRUE(Vista::Seleccionada(Lista(v), 0));
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdAceptar")->isEnabled());
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    // The recent entries are hidden while the list is open, so no second way of opening a
    // declarant competes with it.
    EXPECT_FALSE(Entrada("d1")->isVisible());
}

TEST_F(ElegirDeclarante, OrdenaPorNombreYOtraVezPorNifConLaMarca) {
    QWidget* v = Abrir("mnuAbrDec");
    QLabel* marca = Hijo<QLabel>(v, "picOrden");
    // The order mark is followed by its position: it moves right for the name column and must
    // return to exactly this x for the NIF.
    const int junto1 = marca->x();
    Pulsar(v, "lblCol2");
    EXPECT_EQ(Columna(v, 2), (QStringList{"ALFA", "BRAVO", "CHARLIE"}));
    EXPECT_GT(marca->x(), junto1);
    // Sorting again selects the first row of the new order instead of following the declarant
    // chosen before.
    EXPECT_TRUE(Vista::Seleccionada(Lista(v), 0));
    Pulsar(v, "lblCol3");  // the municipality does not sort
    EXPECT_EQ(Columna(v, 2), (QStringList{"ALFA", "BRAVO", "CHARLIE"}));
    Pulsar(v, "lblCol1");
    EXPECT_EQ(Columna(v, 1), (QStringList{NifConLetra(1), NifConLetra(2), NifConLetra(3)}));
    EXPECT_EQ(marca->x(), junto1);
}

TEST_F(ElegirDeclarante, DobleClicAbreElDeclaranteYPideElFormulario) {
    QWidget* v = Abrir("mnuAbrDec");
    // A leftover selection from another declarant; opening must reset it to 0.
    gListaDeclaraciones().SelCSCI = 5;
    // The answer picks the form: 0 leads to the list of form 073 and 1 to that of form 73K.
    Preparar("frmQVOptDecl", 0);
    Preparar("Mensaje", 1);
    // Row 2 in NIF order is the third NIF, which is ALFA, claves[0].
    DobleClic(v, 2);
    EXPECT_EQ(gDeclarante().CSDE, claves[0]);
    EXPECT_EQ(gDeclarante().Nombre, "ALFA");
    EXPECT_EQ(gDeclarante().Modo, 0);
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, 0);
    EXPECT_EQ(gGenDec().Declaracion, 0);
    EXPECT_EQ(Preguntas("frmQVOptDecl").size(), 1);
    EXPECT_TRUE(Mensajes().isEmpty());
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

TEST_F(ElegirDeclarante, IntroAbreElElegidoConLasFlechas) {
    QWidget* v = Abrir("mnuAbrDec");
    Preparar("frmQVOptDecl", 1);
    // Starting at row 0, one step down lands on the second NIF, claves[2].
    QTest::keyClick(Lista(v), Qt::Key_Down);
    QTest::keyClick(Lista(v), Qt::Key_Return);
    EXPECT_EQ(gDeclarante().CSDE, claves[2]);
    EXPECT_EQ(gGenDec().Declaracion, 1);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_NE(Tarea("frmQVListaDeclaraciones_73K"), nullptr);
}

TEST_F(ElegirDeclarante, BorrarConConfirmacionQuitaAlDeclaranteYSuRecienteEntrada) {
    // Gives the declarant a declaration, to show that deleting the one removes the other.
    Declaracion073(claves[1], 2024, 1, "B00001");
    QWidget* v = Abrir("mnuEliDec");
    EXPECT_EQ(v->windowTitle(), "Borrar declarante");
    EXPECT_EQ(Hijo<QPushButton>(v, "cmdAceptar")->text(), "&Borrar");
    // Answer 1 confirms the deletion; the cancelled case below answers 2.
    Preparar("Mensaje", 1);
    Pulsar(v, "cmdAceptar");
    const auto preguntas = Preguntas("Mensaje");
    ASSERT_EQ(preguntas.size(), 1);
    // The question is text 57, the NIF and text 58 in one string, so the user sees whom the
    // deletion concerns. The title comes second.
    EXPECT_EQ(preguntas[0][0], GeneralQV::CargarTexto(57) + NifConLetra(1) + GeneralQV::CargarTexto(58));
    EXPECT_EQ(preguntas[0][1], "Borrar declarante");
    EXPECT_EQ(Filas("T01_DECLARANTES"), 2);
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 0);
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    for (const char* reciente : {"d1", "d2", "d3"})
        EXPECT_NE(Entrada(reciente)->property("Tag").toString(), QString::number(claves[1]));
    // Two declarants remain, so the third recent entry has nothing to show.
    EXPECT_FALSE(Entrada("d3")->isVisible());
}

TEST_F(ElegirDeclarante, BorrarCanceladoNoBorraNadaYRecuerdaLaFila) {
    QWidget* v = Abrir("mnuEliDec");
    QTest::keyClick(Lista(v), Qt::Key_Down);
    Preparar("Mensaje", 2);
    // The picture beside the button works as the button does.
    Pulsar(v, "picAceptar");
    EXPECT_EQ(Preguntas("Mensaje").size(), 1);
    EXPECT_EQ(Filas("T01_DECLARANTES"), 3);
    // The refused deletion still closes the list and leaves the highlighted row, claves[2], as the
    // current declarant.
    EXPECT_EQ(gDeclarante().CSDE, claves[2]);
    EXPECT_EQ(TareasAbiertas(), 0);
}

TEST_F(ElegirDeclarante, CerrarPorElMarcoCancelaYDevuelveLosMenus) {
    QWidget* v = Abrir("mnuAbrDec");
    // Closes the frame around the list, not the list through its own button.
    v->parentWidget()->close();
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(Entrada("d1")->isVisible());
    // Although the first row was highlighted, cancelling does not make it the current declarant.
    EXPECT_EQ(gDeclarante().CSDE, 0);
}

TEST_F(ElegirDeclarante, ControlF4CierraComoCancelar) {
    QWidget* v = Abrir("mnuAbrDec");
    // Only the key is set, so the name checked at the end can come only from the reload.
    gDeclarante().CSDE = claves[0];
    QTest::keyClick(Lista(v), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_EQ(gDeclarante().Nombre, "ALFA");  // cancel reloads the current declarant
}

TEST_F(ElegirDeclarante, UnaEntradaRecienteSaltaLaListaYPideElFormulario) {
    Preparar("frmQVOptDecl", 1);
    // Stops here if the entry belongs to someone else, since the rest relies on it being BRAVO.
    ASSERT_EQ(Entrada("d1")->property("Tag").toString(), QString::number(claves[2]));
    Entrada("d1")->trigger();
    EXPECT_EQ(gDeclarante().CSDE, claves[2]);
    EXPECT_EQ(gDeclarante().Nombre, "BRAVO");
    EXPECT_EQ(gGenDec().Declaracion, 1);
    EXPECT_EQ(Mensajes(), QStringList{});
    EXPECT_NE(Tarea("frmQVListaDeclaraciones_73K"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
}

}  // namespace
