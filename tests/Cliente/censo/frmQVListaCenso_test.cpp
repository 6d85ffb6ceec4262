/*
 * Drives the census list window through the real menu command, mouse clicks and key presses, then
 * checks the visible rows, the selected row, the open tasks and the T04_CENSO rows. Each test
 * stores its records first, because the list is expected to show what was stored before it opened.
 * The list and its editors replace one another as tasks, so a test looks the window up again by
 * name after each trip instead of reusing the old pointer. Modal questions are answered by replies
 * queued before the click that raises them.
 */
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "tests/Cliente/censo/censo_prueba.h"

namespace Pruebas {
namespace {

using GeneralQV::PuntosModales::Preparar;
using GeneralQV::PuntosModales::Preguntas;

// Adds to the shared census fixture the three steps these tests repeat: opening the list, choosing
// a row and reading a menu's state.
class ListaCenso : public PruebaVentanasCenso {
protected:
    // Reached from the form-073 list's census command.
    QWidget* Abrir() {
        // The qualified name matters: a plain Censo here would mean the fixture's helper that
        // stores a record, not the command that opens the window.
        ComandosCenso::Censo();
        return Tarea("frmQVListaCenso");
    }
    // Clicks the middle of the row with a real mouse event. The event goes to the viewport because
    // visualItemRect gives viewport coordinates. The row must exist, counting from 0.
    static void ElegirFila(QWidget* v, int fila) {
        auto* lista = Hijo<QTreeWidget>(v, "lsvCenso");
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(fila)).center());
    }
    // Reads the state from the menu's own action in the main window. The name must be that of an
    // existing menu, as the result of the search is used at once.
    static bool MenuActivo(const char* nombre) {
        return MDIQV::Instancia()->findChild<QMenu*>(QLatin1String(nombre))->menuAction()->isEnabled();
    }
};

TEST_F(ListaCenso, MuestraElCensoDelDeclaranteConLaUltimaFilaElegida) {
    Censo(1, "BS0001", "MODELO A", "R1", "S1");
    Censo(1, "BS0002", "MODELO B", "R2", "S2");
    // The second declarant's BS0003 must stay out of the list, which shows only the two records of
    // declarant 1.
    Declarante(2, "B");
    Censo(2, "BS0003");
    QWidget* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Lista de registros pertenecientes al censo:");
    EXPECT_EQ(Columna(v, 0), (QStringList{"BS0001", "BS0002"}));
    EXPECT_EQ(Columna(v, 1), (QStringList{"MODELO A", "MODELO B"}));
    EXPECT_EQ(Columna(v, 2), (QStringList{"R1", "R2"}));
    EXPECT_EQ(Columna(v, 3), (QStringList{"S1", "S2"}));
    // With no row clicked yet, the list opens on its last row.
    EXPECT_EQ(Elegida(v), "BS0002");
    EXPECT_EQ(Hijo<QLabel>(v, "lblDec")->text(), "NOMBRE 1");
    EXPECT_EQ(Hijo<QLabel>(v, "lblEmpOpe")->text(), "OB12345");
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdEliminar")->isEnabled());
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

TEST_F(ListaCenso, CensoVacioSinDatosNiBorrado) {
    QWidget* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Hijo<QPushButton>(v, "cmdDatCenso")->isEnabled());
    EXPECT_FALSE(Hijo<QWidget>(v, "picEliminar")->isEnabled());
    // Enter with no row to open must leave this same window as the list task.
    QTest::keyClick(Hijo(v, "lsvCenso"), Qt::Key_Return);
    EXPECT_EQ(Tarea("frmQVListaCenso"), v);
}

TEST_F(ListaCenso, LaSerieSeEstrechaPasadasDieciseisFilas) {
    // Zero padding to four digits gives BS0001 to BS0016, exactly the largest count that keeps the
    // wide serial column.
    for (int i = 1; i <= 16; ++i) Censo(1, QStringLiteral("BS%1").arg(i, 4, 10, QLatin1Char('0')).toStdString());
    QWidget* v = Abrir();
    auto* lista = Hijo<QTreeWidget>(v, "lsvCenso");
    // The divisions are whole-number ones: 1670 / 15 gives 111 pixels for the serial column and
    // 7425 / 15 gives 495 for the list.
    EXPECT_EQ(lista->columnWidth(3), 1670 / 15);
    EXPECT_EQ(lista->width(), 7425 / 15);
    // The list is left and the remaining tasks closed, so that the next opening builds it afresh
    // with the seventeenth record.
    Pulsar(v, "cmdCerrarDec");
    CerrarTareas();
    Censo(1, "BS0017");
    v = Abrir();
    ASSERT_EQ(Columna(v, 0).size(), 17);
    lista = Hijo<QTreeWidget>(v, "lsvCenso");
    // 1420 / 15 gives 94 pixels, 17 fewer than before.
    EXPECT_EQ(lista->columnWidth(3), 1420 / 15);
    // The narrower serial and the scroll bar's room keep the width.
    EXPECT_EQ(lista->width(), 7425 / 15);
    EXPECT_EQ(Hijo<QWidget>(v, "shpColumn")->width(), lista->width());
}

TEST_F(ListaCenso, AnadirDesdeLaListaVuelveConElNuevoElegido) {
    Censo(1, "BS0001");
    QWidget* v = Abrir();
    Pulsar(v, "cmdNuevo");
    QWidget* editor = Tarea("frmQVCenso");
    ASSERT_NE(editor, nullptr);
    // The editor takes the list's place, so the old pointer is not used again until the list is
    // looked up after accepting.
    EXPECT_EQ(Tarea("frmQVListaCenso"), nullptr);
    EXPECT_EQ(Hijo<QLineEdit>(editor, "cnuPuestos")->text(), "1");
    Escribir(editor, "txtNumPer", "bs1234");
    Escribir(editor, "txtNomMod", "máquina ñandu");
    Escribir(editor, "txtFecPer", "15/03/2023");
    Escribir(editor, "txtINomMun", "Villaçana");
    Pulsar(editor, "cmdAceptar");
    EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
    v = Tarea("frmQVListaCenso");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Columna(v, 0), (QStringList{"BS0001", "BS1234"}));
    EXPECT_EQ(Elegida(v), "BS1234");
    // Joining the columns checks the stored form in one go: the text is in capitals, á is dropped
    // while ñ and ç stay, and 15/03/2023 becomes 20230315.
    EXPECT_EQ(Consulta("SELECT T04_NOMMOD || '/' || T04_FECPER || '/' || T04_INOMMUN || '/' || T04_NUMPUE "
                       "FROM T04_CENSO WHERE T04_NUMPER = 'BS1234'")[0]
                  .CStr(),
              "MQUINA ÑANDU/20230315/VILLAÇANA/1");
}

TEST_F(ListaCenso, EditarYRenombrarVuelvenConElRegistroElegido) {
    Censo(1, "BS0001", "VIEJO");
    Censo(1, "BS0002");
    QWidget* v = Abrir();
    // The list opens on BS0002, so the first row has to be chosen to edit BS0001.
    ElegirFila(v, 0);
    Pulsar(v, "cmdDatCenso");
    QWidget* editor = Tarea("frmQVCenso");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Hijo<QLineEdit>(editor, "txtNomMod")->text(), "VIEJO");
    // The date and the 3 below were not passed when the record was stored above; they are the
    // helper's own defaults.
    EXPECT_EQ(Hijo<QLineEdit>(editor, "txtFecPer")->text(), "15/01/2023");
    EXPECT_EQ(Hijo<QLineEdit>(editor, "cnuPuestos")->text(), "3");
    Escribir(editor, "txtNomMod", "nuevo");
    Escribir(editor, "txtNumPer", "BS0009");
    Pulsar(editor, "cmdAceptar");
    v = Tarea("frmQVListaCenso");
    ASSERT_NE(v, nullptr);
    // There are still two permits and BS0001 is gone: the rename changed the record instead of
    // adding another. The selection follows the new permit.
    EXPECT_EQ(Permisos(1), (std::vector<std::string>{"BS0002", "BS0009"}));
    EXPECT_EQ(Elegida(v), "BS0009");
    EXPECT_EQ(Consulta("SELECT T04_NOMMOD FROM T04_CENSO WHERE T04_NUMPER = 'BS0009'")[0].CStr(), "NUEVO");

    // Enter on the selected row opens it too.
    QTest::keyClick(Hijo(v, "lsvCenso"), Qt::Key_Return);
    editor = Tarea("frmQVCenso");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Hijo<QLineEdit>(editor, "txtNumPer")->text(), "BS0009");
    Pulsar(editor, "cmdCancelar");
    EXPECT_EQ(Elegida(Tarea("frmQVListaCenso")), "BS0009");
}

TEST_F(ListaCenso, CancelarTrasCambiarElPermisoNoGuardaYEligeLaPrimeraFila) {
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    QWidget* v = Abrir();
    // No row is clicked first, so the record opened is the last one, BS0002.
    Pulsar(v, "cmdDatCenso");
    QWidget* editor = Tarea("frmQVCenso");
    Escribir(editor, "txtNumPer", "BS0099");
    Pulsar(editor, "cmdCancelar");
    v = Tarea("frmQVListaCenso");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Permisos(1), (std::vector<std::string>{"BS0001", "BS0002"}));
    // The selection falls on the first row, not on BS0002, the record that was being edited.
    EXPECT_EQ(Elegida(v), "BS0001");
    EXPECT_TRUE(Hijo<QPushButton>(v, "cmdDatCenso")->isEnabled());
}

TEST_F(ListaCenso, UnPermisoRepetidoEsCodigo20YNadaSeEscribe) {
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    QWidget* v = Abrir();
    Pulsar(v, "cmdNuevo");
    QWidget* editor = Tarea("frmQVCenso");
    Escribir(editor, "txtNumPer", "BS0001");
    Escribir(editor, "txtFecPer", "01/02/2023");
    Pulsar(editor, "cmdAceptar");
    // A refused save keeps the same editor open, with the repeated permit as the one error in the
    // buffer.
    EXPECT_EQ(Tarea("frmQVCenso"), editor);
    EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), (std::vector<std::pair<int, int>>{{6, 20}}));
    Pulsar(editor, "cmdCancelar");

    // The same on a rename of the other record.
    v = Tarea("frmQVListaCenso");
    // The second row is BS0002, so typing BS0001 collides with a different record and not with its
    // own permit.
    ElegirFila(v, 1);
    Pulsar(v, "cmdDatCenso");
    editor = Tarea("frmQVCenso");
    Escribir(editor, "txtNumPer", "BS0001");
    Pulsar(editor, "cmdAceptar");
    EXPECT_EQ(Tarea("frmQVCenso"), editor);
    EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), (std::vector<std::pair<int, int>>{{6, 20}}));
    // One error list was shown for each refused save, the new record and the rename.
    EXPECT_EQ(Preguntas(QStringLiteral("frmQVListaErrores")).size(), 2);
    EXPECT_EQ(Permisos(1), (std::vector<std::string>{"BS0001", "BS0002"}));
}

TEST_F(ListaCenso, BorrarPreguntaYSoloBorraAlAceptar) {
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    // A new-declaration header proposed earlier.
    gNuevaDec().Ejercicio = 2024;
    gNuevaDec().Periodo = 3;
    gNuevaDec().Permiso = QStringLiteral("BS0009");
    QWidget* v = Abrir();
    ElegirFila(v, 0);
    // The reply must be queued before the click, which raises the question. Reply 2 keeps the
    // record; reply 1, used further down, deletes it.
    Preparar(QStringLiteral("Mensaje"), 2);
    Pulsar(v, "cmdEliminar");
    EXPECT_EQ(Permisos(1).size(), 2u);
    EXPECT_EQ(Mensajes(), QStringList{"¿Desea eliminar el registro del censo seleccionado?"});
    // The second text recorded for the question is its title, which must match the list window's.
    EXPECT_EQ(Preguntas(QStringLiteral("Mensaje"))[0][1], v->windowTitle());

    ElegirFila(v, 0);
    Preparar(QStringLiteral("Mensaje"), 1);
    Pulsar(v, "cmdEliminar");
    EXPECT_EQ(Permisos(1), std::vector<std::string>{"BS0002"});
    EXPECT_EQ(Columna(v, 0), QStringList{"BS0002"});
    // A record is still left, so the proposed header is kept.
    EXPECT_EQ(gNuevaDec().Periodo, 3);

    // No row is clicked this time: the one remaining must already be selected after the previous
    // deletion.
    Preparar(QStringLiteral("Mensaje"), 1);
    Pulsar(v, "cmdEliminar");
    EXPECT_TRUE(Permisos(1).empty());
    EXPECT_EQ(Tarea("frmQVListaCenso"), v);
    EXPECT_FALSE(Hijo<QPushButton>(v, "cmdEliminar")->isEnabled());
    // The last record gone, the header starts again.
    EXPECT_EQ(gNuevaDec().Ejercicio, 0);
    EXPECT_EQ(gNuevaDec().Periodo, 0);
    EXPECT_TRUE(gNuevaDec().Permiso.isEmpty());
    // The header is global, so it goes back to its defaults and nothing set here reaches another
    // test.
    gNuevaDec() = cQVNuevaDec{};
}

TEST_F(ListaCenso, SalirVuelveALaListaDeDeclaraciones) {
    QWidget* v = Abrir();
    Pulsar(v, "cmdCerrarDec");
    EXPECT_EQ(Tarea("frmQVListaCenso"), nullptr);
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(Mensajes().isEmpty());
    // Closes the declarations list too, so that the second way out starts with no task open.
    CerrarTareas();

    // The frame's close button goes the same way.
    v = Abrir();
    // The frame is the window's parent in the MDI area; closing it takes the path of the title
    // bar's button instead of cmdCerrarDec.
    qobject_cast<QMdiSubWindow*>(v->parentWidget())->close();
    EXPECT_EQ(Tarea("frmQVListaCenso"), nullptr);
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_TRUE(Mensajes().isEmpty());
    CerrarTareas();
    // With no task left the menu is enabled again, after being disabled while the list was open.
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
}

TEST_F(ListaCenso, ElEditorDeDeclaranteVuelveALaListaConLaUltimaFila) {
    Censo(1, "BS0001");
    Censo(1, "BS0002");
    QWidget* v = Abrir();
    // Going through the census editor first leaves BS0001 selected, so the later move to BS0002
    // shows that returning from the declarant editor does not keep the earlier row.
    ElegirFila(v, 0);
    Pulsar(v, "cmdDatCenso");
    Pulsar(Tarea("frmQVCenso"), "cmdCancelar");
    v = Tarea("frmQVListaCenso");
    EXPECT_EQ(Elegida(v), "BS0001");

    Pulsar(v, "cmdDte");
    QWidget* editor = Tarea("frmQVDeclarante");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Tarea("frmQVListaCenso"), nullptr);
    EXPECT_EQ(gDeclarante().Procedencia, 4);
    Pulsar(editor, "cmdCancelar");
    EXPECT_EQ(Tarea("frmQVDeclarante"), nullptr);
    v = Tarea("frmQVListaCenso");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Elegida(v), "BS0002");
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

TEST_F(ListaCenso, CerrarElEditorPorSuMarcoVuelveALaLista) {
    Censo(1, "BS0001");
    QWidget* v = Abrir();
    Pulsar(v, "cmdDatCenso");
    QWidget* editor = Tarea("frmQVCenso");
    qobject_cast<QMdiSubWindow*>(editor->parentWidget())->close();
    EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
    EXPECT_NE(Tarea("frmQVListaCenso"), nullptr);
    // Only the list is open: the closed editor leaves no task behind and the list is not opened
    // twice.
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

}  // namespace
}  // namespace Pruebas
