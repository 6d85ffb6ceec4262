/*
 * Drives the machine list through its real controls and checks each result in three places: the
 * rows shown, the messages asked and the rows stored in the test's database. Each test but one
 * inserts its declaration and machines by SQL before opening the windows, because the list is read
 * on opening; the other types a new addition. Modal points answer from prepared values and record
 * what they were asked. TearDown expects no recorded ShowError, so a test that provokes errors
 * clears that record before it ends.
 */
#include "Cliente/domiciliacion/frmQVListaMaquinas_73K.h"

#include <gtest/gtest.h>

#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"

namespace {

// Adds one step to the shared fixture: reaching the machine list by way of the declaration list.
class ListaMaquinas73K : public Pruebas::PruebaVentanas73K {
protected:
    // The machine list of a stored declaration, opened from the list.
    QWidget* AbrirMaquinas(int clave) {
        // The key is set before the list is shown, so that cmdMaquinas acts on that declaration.
        // EXPECT is used because ASSERT needs a function returning void; callers therefore check
        // the returned window for null before using it.
        gListaDeclaraciones().SelCSCI = clave;
        EXPECT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        Pulsar(Lista(), "cmdMaquinas");
        return ListaMaquinas();
    }
};

// Starting from 43 machines, one more is accepted and the next is refused, which puts the limit at
// exactly 44.
TEST_F(ListaMaquinas73K, CuarentaYCuatroMaquinasComoMucho) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    Maquinas(clave, 43);
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    Pulsar(maquinas, "cmdnuedecla");
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblNuevaDec")->text(), "Nueva máquina");
    EXPECT_FALSE(Activo(maquinas, "lsvMaquinas"));
    Escribir(maquinas, "txtNumPer", "BS9999");
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Entero("SELECT T05_TOTMAQ FROM T05_DECLARACIONES_73K"), 44);
    // Rows count from zero, so row 43 is the 44th machine; mid(1, 2) takes its number and its
    // permit.
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 43).mid(1, 2), (QStringList{"44", "BS9999"}));

    // At 44 machines the same button only raises a message, and the label shows that the window
    // stays in editing instead of starting a new machine.
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(maquinas, "cmdnuedecla");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(234)}));
    EXPECT_EQ(Preguntas("Mensaje", 1), (QStringList{Txt(235)}));
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblNuevaDec")->text(), "Edición máquina");
}

// Deleting asks text 228 first and then refuses with text 226, although the first question was
// answered with 1. The stored row must survive.
TEST_F(ListaMaquinas73K, LaUnicaMaquinaDeUnAltaNoSeBorra) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    Maquinas(clave, 1);
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    Pulsar(maquinas, "cmdeli");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(228), Txt(226)}));
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 1);
}

// While marks are blank, no machine can be added to a modification. Accepted marks stay in the
// list until the last blank one is filled, and only then are all of them written: B on BS0002
// stores nothing, then A on BS0001 stores both.
TEST_F(ListaMaquinas73K, UnaModificacionConMarcasEnBlancoSeGuardaAlCompletarlas) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    Maquinas(clave, 2);
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    Pulsar(maquinas, "cmdnuedecla");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(236)}));

    // The last machine is selected: mark it, then the first.
    Pulsar(maquinas, "optB");
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 1).value(3), "Baja");
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_ALTABAJA = ' '"), 2);  // nothing stored yet
    auto* lista = Hijo<QTreeView>(maquinas, "lsvMaquinas");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Vista::Rectangulo(lista, 0).center());
    Pulsar(maquinas, "optA");
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Cadena("SELECT group_concat(T06_NUMPER || T06_ALTABAJA, ',') FROM (SELECT * FROM T06_MAQUINAS_73K "
                     "ORDER BY T06_NUMPER)"),
              "BS0001A,BS0002B");
}

TEST_F(ListaMaquinas73K, AlCompletarLasMarcasUnPermisoNoSeRepiteEntreLasMaquinasAunSinGuardar) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    Maquinas(clave, 2);
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    auto* lista = Hijo<QTreeView>(maquinas, "lsvMaquinas");
    // A real click on the row's centre, so the selection changes as it would for a user.
    auto elegir = [&](int fila) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Vista::Rectangulo(lista, fila).center());
    };
    // The first machine takes a new permit, kept in the list only.
    elegir(0);
    Vaciar(maquinas, "txtNumPer");
    Escribir(maquinas, "txtNumPer", "BS0003");
    Pulsar(maquinas, "optA");
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 0).value(2), "BS0003");
    // The second may not take it too.
    elegir(1);
    Vaciar(maquinas, "txtNumPer");
    Escribir(maquinas, "txtNumPer", "BS0003");
    Pulsar(maquinas, "optB");
    Pulsar(maquinas, "cmdAceptar");
    // The duplicate is found against the list, not the database: BS0003 is not stored at this
    // point, as the final query still finds BS0001 and BS0002 with blank marks.
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0].join(" "), "1- " + Txt(212) + " BS0003");
    EXPECT_EQ(Cadena("SELECT group_concat(T06_NUMPER || T06_ALTABAJA, ',') FROM (SELECT * FROM T06_MAQUINAS_73K "
                     "ORDER BY T06_NUMPER)"),
              "BS0001 ,BS0002 ");
}

// The declaration and its machines are stored in one step: a machine that
// fails leaves no new addition without machines, and no marks half stored.
TEST_F(ListaMaquinas73K, UnaMaquinaQueNoSeGuardaNoDejaLaDeclaracionAMedias) {
    // SQLite aborts every machine insert with this text, which lets the declaration's own insert
    // be checked for rollback.
    Sql("CREATE TRIGGER falla BEFORE INSERT ON T06_MAQUINAS_73K BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
    ASSERT_NO_FATAL_FAILURE(TeclearNuevaAlta());
    Pulsar(Lista(), "cmdAceptar");
    QWidget* maquinas = ListaMaquinas();
    ASSERT_NE(maquinas, nullptr);
    Escribir(maquinas, "txtNumPer", "BG0001");
    Pulsar(maquinas, "cmdAceptar");
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_TRUE(Errores().at(0).contains("disco lleno")) << Errores().at(0).toStdString();
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 0);
    // The key in memory must be back at 0 as well, or the retry below could take the declaration
    // for one already stored.
    EXPECT_EQ(gDeclaraciones_73K().CSCD, 0);
    // Clearing removes the expected error from the record, and also the standing ShowError answer,
    // which is prepared again for the rest of the test.
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});

    // Once the machine can be stored, both are.
    Sql("DROP TRIGGER falla");
    // The retry types nothing again: the window has kept BG0001. The expected text reads year
    // 2014, quarter 3, type A, total 1, then the permit.
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Cadena("SELECT T05_EJERCICIO || '/' || T05_PERIODO || T05_TIPOMOV || '/' || T05_TOTMAQ || ' ' || "
                     "T06_NUMPER FROM T05_DECLARACIONES_73K JOIN T06_MAQUINAS_73K ON T06_CSCD = T05_CSCD"),
              "2014/3A/1 BG0001");
}

TEST_F(ListaMaquinas73K, LasMarcasCompletadasSeGuardanTodasONinguna) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    Maquinas(clave, 2);
    // Only BS0002 fails, so a mark already written to BS0001 in the same step has to be undone
    // too.
    Sql("CREATE TRIGGER falla BEFORE UPDATE ON T06_MAQUINAS_73K WHEN NEW.T06_NUMPER = 'BS0002' "
        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    // The last machine is selected: mark it, then the first, which stores both.
    Pulsar(maquinas, "optB");
    Pulsar(maquinas, "cmdAceptar");
    auto* lista = Hijo<QTreeView>(maquinas, "lsvMaquinas");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Vista::Rectangulo(lista, 0).center());
    Pulsar(maquinas, "optA");
    Pulsar(maquinas, "cmdAceptar");
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_EQ(Cadena("SELECT group_concat(T06_NUMPER || T06_ALTABAJA, ',') FROM (SELECT * FROM T06_MAQUINAS_73K "
                     "ORDER BY T06_NUMPER)"),
              "BS0001 ,BS0002 ");
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
}

// With the only machine marked A and the account blanked in memory, deletion is refused by one
// message joining two texts, the second one asked.
TEST_F(ListaMaquinas73K, UnaModificacionGuardadaSinCuentaNiMaquinasPideLaCuenta) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    Maquinas(clave, 1, "A");
    QWidget* maquinas = AbrirMaquinas(clave);
    ASSERT_NE(maquinas, nullptr);
    gDeclaraciones_73K().CTADOM = QStringLiteral(" ");
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    Pulsar(maquinas, "cmdeli");
    EXPECT_EQ(Preguntas("Mensaje").value(1), Txt(224) + "\n" + Txt(227));
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 1);
}

}  // namespace

namespace {

// A failed load must leave the same declaration list window open, not a new one, and no machine
// list.
TEST_F(ListaMaquinas73K, SiLaListaDeMaquinasNoCargaSeSigueEnLaDeDeclaraciones) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    Maquinas(clave, 1);
    gListaDeclaraciones().SelCSCI = clave;
    ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
    QWidget* lista = Lista();
    ASSERT_NE(lista, nullptr);
    const QString base = GeneralQV::RutaMdbMod;
    GeneralQV::RutaMdbMod = base + QStringLiteral(".falta");
    Pruebas::RegistrosPropios registros;
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "cmdMaquinas");
    // The path is restored before any check, so a failing one cannot leave it pointing at the
    // missing file.
    GeneralQV::RutaMdbMod = base;
    EXPECT_EQ(Lista(), lista);
    EXPECT_EQ(ListaMaquinas(), nullptr);
    // The file that failed is told; the chain of procedures and the event are in the log.
    const QStringList avisos = Pruebas::AvisosFalloDatos();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(base + ".falta")) << avisos[0].toStdString();
    const QString registro = registros.Leer(avisos[0]);
    EXPECT_TRUE(registro.contains("frmQVListaMaquinas_73K.Form_Load\r\n")) << registro.toStdString();
    EXPECT_TRUE(registro.contains("frmQVListaDeclaraciones_73K.cmdMaquinas_Click")) << registro.toStdString();
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
}

}  // namespace
