/*
 * Works the declaration editor through its boxes and buttons, then checks the texts on screen, the
 * open declaration in gDeclaraciones and the rows of T02 and T03. Tests come in through Nueva,
 * which first stores a declaration for the second quarter of 2024 and then begins one for the
 * third, or through Abrir, which opens a stored one from the list. Amounts are whole cents in the
 * database and formatted text in the window. Once the editor closes, the list is back with the
 * declaration selected if it was kept.
 */
#include "Cliente/declaraciones/frmQVDeclaraciones.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/apoyo/filas_vista.h"

namespace {

class EditorDeclaracion : public Pruebas::PruebaVentanasDeclaraciones {
protected:
    // Types into the places box and leaves it.
    static void Puestos(QWidget* v, const QString& texto) {
        Escribir(v, "cnuPuestos", texto);
        // Tab takes the focus out of the box, so the tests read the amounts after it was left,
        // when a 0 or an empty text has already become 1.
        QTest::keyClick(Hijo<QWidget>(v, "cnuPuestos"), Qt::Key_Tab);
    }
    static QStringList Importes(QWidget* v) {
        return {Texto(v, "txtCuota"), Texto(v, "txtRecargo"), Texto(v, "txtTotalIng")};
    }
    // Gives one value per T03 row, whichever declaration it belongs to. After Nueva, index 0 is
    // the declaration stored beforehand and index 1 the one saved from the editor.
    std::vector<Comun::Variant> Detalle(const char* columna) const {
        return Consulta(std::string("SELECT ") + columna + " FROM T03_DECLARACIONES");
    }
    // The key of the list's selected row.
    static std::int32_t ElegidaEnLista() {
        QTreeView* filas = Hijo<QTreeView>(Tarea("frmQVListaDeclaraciones"), "lsvDeclaraciones");
        const int fila = Vista::FilaElegida(filas);
        // Column 0 holds the key as text; 0 means that no row is selected.
        return fila >= 0 ? Vista::Texto(filas, fila, 0).toInt() : 0;
    }
};

TEST_F(EditorDeclaracion, LosPuestosRecalculanYSeGuardaConLosImportesDeLaRegla) {
    Tasa("B", 2024, 3, 9150, 500);
    QWidget* v = Nueva();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Importes(v), (QStringList{"91,50", "5,00", "96,50"}));
    Puestos(v, "3");
    // Three places cost twice the one-place amount plus three tenths of it: 183,00 + 27,45 =
    // 210,45, and for the surcharge 10,00 + 1,50 = 11,50.
    EXPECT_EQ(Importes(v), (QStringList{"210,45", "11,50", "221,95"}));
    Puestos(v, "0");
    EXPECT_EQ(Texto(v, "cnuPuestos"), "1");
    EXPECT_EQ(Importes(v), (QStringList{"91,50", "5,00", "96,50"}));
    EXPECT_EQ(gDeclaraciones().PUESTOS, 1);
    Hijo<QLineEdit>(v, "cnuPuestos")->setFocus();
    Hijo<QLineEdit>(v, "cnuPuestos")->clear();  // emptied, the box holds 0
    QTest::keyClick(Hijo<QWidget>(v, "cnuPuestos"), Qt::Key_Tab);
    EXPECT_EQ(Texto(v, "cnuPuestos"), "1");
    // Back to three places, so that the stored amounts checked below differ from the one-place
    // ones.
    Puestos(v, "3");
    Escribir(v, "txtNomMod", "modelo ñ");
    EXPECT_EQ(gDeclaraciones().NOMMOD, "MODELO Ñ");
    Escribir(v, "txtFecPer", "15/01/2024");
    const std::int32_t clave = gDeclaraciones().CSCI;
    Pulsar(v, "cmdAceptar");

    EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
    ASSERT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(ElegidaEnLista(), clave);
    // Zero again because the list clears the key once it has selected its row.
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, 0);
    EXPECT_EQ(Detalle("T03_NUMPUE").at(1).CLng(), 3);
    EXPECT_EQ(Detalle("T03_CUOTA").at(1).CLng(), 21045);
    EXPECT_EQ(Detalle("T03_RECARGO").at(1).CLng(), 1150);
    EXPECT_EQ(Detalle("T03_TOTALING").at(1).CLng(), 22195);
    EXPECT_EQ(Detalle("T03_FECPER").at(1).CLng(), 20240115);
    EXPECT_EQ(Detalle("T03_NOMMOD").at(1).CStr(), "MODELO Ñ");
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(EditorDeclaracion, DejarLosPuestosSinCambiarNoRecalcula) {
    const std::int32_t clave = Declaracion(2024, 1, "BS0001", 3, 21045, 0);
    Tasa("B", 2024, 1, 120000, 0);  // the rates changed after it was saved
    QWidget* v = Abrir(clave);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Texto(v, "cnuPuestos"), "3");
    // A zero surcharge shows as an amount, as opened and after every change of places.
    EXPECT_EQ(Importes(v), (QStringList{"210,45", "0,00", "210,45"}));
    // At the new rate three places would cost 2.400,00 + 360,00 = 2.760,00. The saved 210,45 stays
    // because the number typed is the one already there.
    Puestos(v, "3");
    EXPECT_EQ(Importes(v), (QStringList{"210,45", "0,00", "210,45"}));
    Puestos(v, "1");
    EXPECT_EQ(Importes(v), (QStringList{"1.200,00", "0,00", "1.200,00"}));
    Puestos(v, "2");
    EXPECT_EQ(Importes(v), (QStringList{"2.400,00", "0,00", "2.400,00"}));
}

TEST_F(EditorDeclaracion, UnImporteFueraDeRangoNoCambiaNada) {
    // Written directly because Tasa also stores four times the quarterly amount, and 4 ×
    // 1100000000 does not fit in 32 bits.
    Pruebas::BasesPrueba::Ejecutar(bases.Referencia(),
                                   "INSERT INTO T04_TASAS VALUES ('B', 2024, 3, 0, 0, 1100000000, 0)");
    QWidget* v = Nueva();
    Puestos(v, "2");
    // Two places would cost 2200000000 cents, above the 32-bit limit of 2147483647. The one error
    // reported leaves the one-place quota in the declaration and in its box.
    EXPECT_EQ(ErroresEsperados().size(), 1);
    EXPECT_EQ(gDeclaraciones().PUESTOS, 2);  // as the binder took it from the box
    EXPECT_EQ(gDeclaraciones().Cuota, 1100000000);
    EXPECT_EQ(Texto(v, "txtCuota"), "11.000.000,00");
}

TEST_F(EditorDeclaracion, UnaExistenteSinCambiosNoSeGuarda) {
    const std::int32_t clave = Declaracion(2024, 1, "BS0001", 3, 21045, 0);
    QWidget* v = Abrir(clave);
    // Changes the row behind the open editor as a marker: had accepting written the declaration,
    // its own MODELO would have replaced OTRO.
    Sql("UPDATE T03_DECLARACIONES SET T03_NOMMOD = 'OTRO'");
    QTest::mouseClick(Hijo<QWidget>(v, "cmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(Detalle("T03_NOMMOD").at(0).CStr(), "OTRO");
    EXPECT_EQ(ElegidaEnLista(), clave);
}

TEST_F(EditorDeclaracion, RecorridaConElTecladoSinCambiarNadaNoSeGuarda) {
    const std::int32_t clave = Declaracion(2024, 1, "BS0001", 3, 21045, 0);
    QWidget* v = Abrir(clave);
    Sql("UPDATE T03_DECLARACIONES SET T03_NOMMOD = 'OTRO'");
    // The count follows the editor's tab order: thirteen steps from the control that has the focus
    // on opening to the accept button. Passing through a box without typing must not count as a
    // change.
    for (int i = 0; i < 13; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(v, "cmdAceptar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
    EXPECT_EQ(Detalle("T03_NOMMOD").at(0).CStr(), "OTRO");
}

// A T02 row without its T03 row opens in mode 2, like a declaration just begun, with one place and
// no error. Cancelling then deletes the T02 row too, so the list ends up empty.
TEST_F(EditorDeclaracion, UnaRelacionSinDetalleSeAbreComoNuevaYSePuedeRetirar) {
    const std::int32_t clave = Relacion(2023, 4, "BG0002");
    QWidget* v = Abrir(clave);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Errores().isEmpty());
    EXPECT_EQ(gDeclaraciones().Modo, 2);
    EXPECT_EQ(Hijo<QLabel>(v, "lblNumPerDat")->text(), "BG0002");
    EXPECT_EQ(Texto(v, "cnuPuestos"), "1");
    EXPECT_EQ(Texto(v, "txtCuota"), "900,00");
    Pulsar(v, "cmdCancelar");
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 0);
    EXPECT_EQ(Vista::Filas(Hijo<QTreeView>(Tarea("frmQVListaDeclaraciones"), "lsvDeclaraciones")), 0);
}

// Cancelling a new declaration saves it if the permit date was typed, which makes two rows in each
// table counting the one Nueva stored. Without a date its T02 row is removed, so the count stays
// at two.
TEST_F(EditorDeclaracion, CancelarUnaNuevaLaGuardaConFechaYLaRetiraSinElla) {
    QWidget* v = Nueva();
    Escribir(v, "txtFecPer", "01/02/2024");
    Pulsar(v, "cmdCancelar");
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 2);
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 2);
    EXPECT_TRUE(ListaErrores().isEmpty());

    QWidget* lista = Tarea("frmQVListaDeclaraciones");
    Pulsar(lista, "cmdnuedecla");
    Escribir(lista, "txtNumPer", "S5678");
    Pulsar(lista, "ImgNueva1");
    v = Tarea("frmQVDeclaraciones");
    Pulsar(v, "cmdCancelar");
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 2);
    EXPECT_TRUE(ListaErrores().isEmpty());  // withdrawn without a word
    EXPECT_EQ(Vista::Filas(Hijo<QTreeView>(Tarea("frmQVListaDeclaraciones"), "lsvDeclaraciones")), 2);
}

TEST_F(EditorDeclaracion, CerrarElMarcoDeUnaNuevaEsCancelar) {
    QWidget* v = Nueva();
    // The parent widget is the frame around the editor. No date was typed, so only the declaration
    // stored by PanelNueva remains.
    v->parentWidget()->close();
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 1);
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

// An impossible date and an empty one are reported by different ways, a notice for the first and
// an entry in the error list for the second. Both keep the editor open and store nothing.
TEST_F(EditorDeclaracion, AceptarCompruebaLaFecha) {
    QWidget* v = Nueva();
    Escribir(v, "txtFecPer", "31/02/2024");
    Pulsar(v, "cmdAceptar");
    ASSERT_EQ(avisos().size(), 1u);
    EXPECT_EQ(avisos()[0].texto, "La Fecha de presentación introducida no es correcta");
    EXPECT_EQ(avisos()[0].titulo, "Error en la Introducción de Datos");
    EXPECT_EQ(Tarea("frmQVDeclaraciones"), v);
    Hijo<QLineEdit>(v, "txtFecPer")->selectAll();
    QTest::keyClick(Hijo<QWidget>(v, "txtFecPer"), Qt::Key_Backspace);
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(ListaErrores(), QStringList{"1- Se debe de cumplimentar la fecha de permiso"});
    EXPECT_EQ(Tarea("frmQVDeclaraciones"), v);
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 1);
}

// Texts the box takes that are not the language's pattern: once read as
// other dates (a year 2000, a year 10000) and stored.
TEST_F(EditorDeclaracion, UnaFechaFueraDelPatronNoSeGuarda) {
    QWidget* v = Nueva();
    // Each text has the length and the slashes of a Spanish date, but a year with a character that
    // is not a digit. Read as numbers, the years would be 2000, 10000 and 204.
    for (const char* fecha : {"01/02/2e03", "01/02/1e04", "01/02/+204"}) {
        const std::size_t antes = avisos().size();
        Escribir(v, "txtFecPer", fecha);
        Pulsar(v, "cmdAceptar");
        ASSERT_EQ(avisos().size(), antes + 1) << fecha;
        EXPECT_EQ(avisos().back().texto, "La Fecha de presentación introducida no es correcta") << fecha;
        EXPECT_EQ(Tarea("frmQVDeclaraciones"), v) << fecha;
    }
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 1);
}

TEST_F(EditorDeclaracion, EnEuskera) {
    // Set before the windows are created, so that they are built with the Basque texts and date
    // pattern.
    gFecha().IDI("E");
    QWidget* v = Nueva();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Aitorpenaren datuak:");
    EXPECT_EQ(Hijo<QGroupBox>(v, "fraMaqLiq")->title(), "Likidazioa:");
    EXPECT_EQ(Hijo<QLabel>(v, "lblTotalIng")->text(), "Ordaintzekoa, guztira:");
    EXPECT_EQ(Hijo<QLabel>(v, "lblPeriodo")->text(), "3. hiruhilekoa");
    EXPECT_EQ(Hijo<QLabel>(v, "lblFecha")->text(), "yyyy/mm/dd");
    Escribir(v, "txtFecPer", "2024/01/15");
    Puestos(v, "4");
    // From 900,00 for one place, four cost 1.800,00 + 2 × 270,00 = 2.340,00.
    EXPECT_EQ(Texto(v, "txtCuota"), "2.340,00");
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(Detalle("T03_FECPER").at(1).CLng(), 20240115);
    for (QLabel* etiqueta : v->findChildren<QLabel*>())
        EXPECT_GE(etiqueta->width(), etiqueta->sizeHint().width()) << etiqueta->objectName().toStdString();
}

// Every text of the editor shows whole in both languages, the accents of the
// declarant's name included.
TEST_F(EditorDeclaracion, NingunTextoQuedaCortado) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        gFecha().IDI(idioma);
        gDeclarante().Nombre = QStringLiteral("ÁLAMO ÑANDÚ ÉXITO");
        QWidget* v = Nueva();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Hijo<QLabel>(v, "lblNomDte")->text(), "ÁLAMO ÑANDÚ ÉXITO");
        EXPECT_EQ(Pruebas::TextosCortados(*v), QStringList());
        Pulsar(v, "cmdCancelar");
        Pulsar(Tarea("frmQVListaDeclaraciones"), "cmdCerrarDec");
        Pulsar(Tarea("frmQVListaDeclarantes"), "cmdCancelar");
        // PanelNueva stores the same second-quarter declaration in each round, so the relation
        // rows of this round are removed first.
        Pruebas::BasesPrueba::Ejecutar(bases.Usuario(), "DELETE FROM T02_RelacionDeclaraciones");
    }
}

}  // namespace
