// What an edit box of a task window shows when the user accepts is what is
// checked and stored, however its text got there: every box of every task
// window is brought from one value to another by each way a user has, and
// the stored record is compared with what the boxes showed.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>
#include <tuple>
#include <vector>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "Cliente/declaraciones/frmQVDeclaraciones.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/entrada_73k.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/shell/formas_de_editar.h"

namespace {

using Pruebas::Edicion::Forma;

// How the stored column reads what a box shows.
enum class Lectura { Texto, Numero, Fecha };

// A box, the value it is typed to first, the value the way under test brings
// it to, and the column that stores it.
struct Caja {
    // Object name that Hijo looks up to find the QLineEdit; Comparar also prints it when a value
    // does not match, so a failure names its box.
    const char* nombre;
    QString antes;
    QString despues;
    // Pasted as it stands into a SELECT, so it may be an expression as well as a plain column,
    // such as SUBSTR(T02_NUMPER, 2). It stays empty where the test checks the result without
    // calling Comparar.
    std::string columna;
    Lectura lectura = Lectura::Texto;
};

// The machine and its premises, as the form-073 editor and the census editor
// show them, stored in the columns of that table's prefix.
std::vector<Caja> CajasDeLaMaquina(const std::string& tabla) {
    // The two values of each box differ, so a box that keeps or stores its first value fails the
    // comparison. The table prefix completes the column: "T03" gives T03_NUMREG, "T04" gives
    // T04_NUMREG.
    return {
        {"txtNumReg", "R1", "R2345", tabla + "_NUMREG"},
        {"txtNomMod", "MODELO A", "MODELO B", tabla + "_NOMMOD"},
        {"txtSerie", "S1", "S2", tabla + "_SERIE"},
        {"cnuPuestos", "2", "4", tabla + "_NUMPUE", Lectura::Numero},
        {"txtFecPer", "01/02/2023", "15/01/2024", tabla + "_FECPER", Lectura::Fecha},
        {"txtINIF", "A1", "B2", tabla + "_INIF"},
        {"txtINombre", "TITULAR A", "TITULAR B", tabla + "_INOMBRE"},
        {"txtINomLoc", "LOCAL A", "LOCAL B", tabla + "_INOMLOC"},
        {"txtIDirLoc", "CALLE A", "CALLE B", tabla + "_IDIRLOC"},
        {"txtINumLoc", "11", "12", tabla + "_INUMLOC", Lectura::Numero},
        {"txtINomMun", "MUNICIPIO A", "MUNICIPIO B", tabla + "_INOMMUN"},
        {"txtINomPro", "PROVINCIA A", "PROVINCIA B", tabla + "_INOMPRO"},
        {"txtICodPos", "60011", "60012", tabla + "_ICODPOS", Lectura::Numero},
    };
}

// Runs each TEST_P once for each way of editing, on top of the windows and database helpers of the
// base fixture. A test opens a window, calls Editar, then Aceptar, and hands the texts Aceptar
// returns to Comparar.
class CajasDeTareas : public Pruebas::PruebaVentanasDeclaraciones, public ::testing::WithParamInterface<Forma> {
protected:
    void SetUp() override {
        // A fatal failure in the base only returns from the base's own SetUp, so it has to be
        // asked for here before going on.
        PruebaVentanasDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        // These objects outlive a single test, so each test starts from newly built ones and sees
        // no values left by the one before.
        gCenso() = cQVCenso{};
        gDeclaraciones_73K() = cQVDeclaraciones_73K{};
        gMaquinas_73K() = cQVMaquinas_73K{};
        GeneralQV::PeriodoMaximo = 4;
    }
    void TearDown() override {
        ImprimirQV::PonerComprobacion73K({});
        // The clipboard belongs to the whole application: text left there by one way of editing
        // would still be there for the next test.
        QGuiApplication::clipboard()->clear();
        PruebaVentanasDeclaraciones::TearDown();
    }

    // Each box typed to its first value, then brought to its second by the
    // way under test.
    static void Editar(QWidget* ventana, const std::vector<Caja>& cajas) {
        // The first value is typed whatever the way under test, so each way starts from the same
        // state. The second pass begins only when all boxes are filled, so a box already holds its
        // first value when its neighbours change.
        for (const Caja& caja : cajas) Pruebas::Edicion::Editar(Hijo<QLineEdit>(ventana, caja.nombre), Forma::Tecleada, caja.antes);
        for (const Caja& caja : cajas) Pruebas::Edicion::Editar(Hijo<QLineEdit>(ventana, caja.nombre), GetParam(), caja.despues);
    }
    // What the boxes show once the focus is on the button that accepts,
    // as a click on it leaves them; then the click.
    static QStringList Aceptar(QWidget* ventana, const char* boton, const std::vector<Caja>& cajas) {
        // Moving the focus first lets the last edited box do whatever it does on losing it, which
        // may rewrite its text. Reading before this would miss that change.
        Hijo<QWidget>(ventana, boton)->setFocus();
        QStringList mostradas;
        // The texts are read before the click because accepting can close the window and take its
        // boxes with it. They keep the order of the boxes, which Comparar relies on to pair them
        // by index.
        for (const Caja& caja : cajas) mostradas << Hijo<QLineEdit>(ventana, caja.nombre)->text();
        QTest::mouseClick(Hijo<QWidget>(ventana, boton), Qt::LeftButton);
        return mostradas;
    }
    // Every column of the stored row against what its box showed.
    void Comparar(const std::vector<Caja>& cajas, const QStringList& mostradas, const std::string& tabla) const {
        // The queries below have no WHERE, so their first row is the right one only if the table
        // holds a single row. The assertion ends this function but not the test that called it.
        ASSERT_EQ(Consulta("SELECT COUNT(*) FROM " + tabla)[0].CLng(), 1) << tabla;
        for (std::size_t i = 0; i < cajas.size(); ++i) {
            const Comun::Variant guardado = Consulta("SELECT " + cajas[i].columna + " FROM " + tabla)[0];
            const QString& mostrada = mostradas.at(static_cast<int>(i));
            switch (cajas[i].lectura) {
                case Lectura::Texto:
                    // Text is expected in upper case in the table even when the box shows lower
                    // case, so only the shown side is converted.
                    EXPECT_EQ(QString::fromStdString(guardado.CStr()), mostrada.toUpper()) << cajas[i].nombre;
                    break;
                case Lectura::Numero:
                    // Compares numbers, not digits: a box showing "02" matches a stored 2. A text
                    // that is not a number reads as 0.
                    EXPECT_EQ(guardado.CLng(), mostrada.toInt()) << cajas[i].nombre;
                    break;
                case Lectura::Fecha:
                    // The shown date goes through the program's own conversion, so both sides are
                    // compared as the same kind of number.
                    EXPECT_EQ(guardado.CLng(), gFecha().StringToLong(mostrada, 0)) << cajas[i].nombre;
                    break;
            }
        }
        // A row can match and an error still have been reported on the way, so the list of errors
        // is checked as well.
        EXPECT_TRUE(ListaErrores().isEmpty()) << ListaErrores().join('\n').toStdString();
    }

    // Opens the quarter list of the window and clicks that quarter.
    static void Trimestre(QWidget* ventana, int trimestre) {
        QTest::mouseClick(Hijo<QWidget>(ventana, "picPeriodo"), Qt::LeftButton);
        auto* periodos = Hijo<QTreeWidget>(ventana, "lsvPeriodos");
        // Quarters count from 1 and rows from 0, so quarter 2 clicks row 1. The click goes to the
        // viewport because visualItemRect gives its rectangle in viewport coordinates. The quarter
        // must have a row, or there is no item to click.
        QTest::mouseClick(periodos->viewport(), Qt::LeftButton, {},
                          periodos->visualItemRect(periodos->topLevelItem(trimestre - 1)).center());
    }
    // Clicks an option on its circle.
    static void Opcion(QWidget* ventana, const char* opcion) {
        QWidget* control = Hijo<QWidget>(ventana, opcion);
        // The point is 6 pixels from the left edge at half the height: on a control 20 pixels
        // high, (6, 10).
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }
};

TEST_P(CajasDeTareas, CabeceraDeUnaDeclaracion073Nueva) {
    Declaracion(2023, 4, "BS0009");  // the proposal: the first quarter of 2024
    Sql("DELETE FROM T03_DECLARACIONES");
    frmQVListaDeclaraciones::Mostrar();
    QWidget* lista = Tarea("frmQVListaDeclaraciones");
    Pulsar(lista, "cmdnuedecla");
    // The box holds the number without its first letter, so the column is read from its second
    // character: a stored "BS2222" is compared as "S2222".
    const std::vector<Caja> cajas = {{"txtEjercicio", "2024", "2025", "T02_EJERCICIO", Lectura::Numero},
                                     {"txtNumPer", "S1111", "S2222", "SUBSTR(T02_NUMPER, 2)"}};
    Editar(lista, cajas);
    const QStringList mostradas = Aceptar(lista, "ImgNueva1", cajas);
    // The header that gave rise to the proposal has to go before Comparar, which accepts one row
    // only. It stays until after the click because the proposal depends on it.
    Sql("DELETE FROM T02_RelacionDeclaraciones WHERE T02_NUMPER = 'BS0009'");
    Comparar(cajas, mostradas, "T02_RelacionDeclaraciones");
    // The comparison above skipped the first character, so the letter put before the shown number
    // is checked here.
    EXPECT_EQ(Consulta("SELECT T02_NUMPER FROM T02_RelacionDeclaraciones")[0].CStr().substr(0, 1), "B");
}

TEST_P(CajasDeTareas, EditorDeDeclaracion073) {
    const std::int32_t clave = Declaracion(2024, 1, "BS0001");
    cQVDeclaraciones& d = gDeclaraciones();
    // Mostrar takes no arguments: the declaration to edit is described in this shared object
    // before the window opens, with the key of the row just created.
    d.CSCI = clave;
    d.Ejercicio = 2024;
    d.Periodo = 1;
    d.NUMPER = QStringLiteral("BS0001");
    d.InicializarDatos();
    frmQVDeclaraciones::Mostrar();
    QWidget* editor = Tarea("frmQVDeclaraciones");
    const std::vector<Caja> cajas = CajasDeLaMaquina("T03");
    Editar(editor, cajas);
    const QStringList mostradas = Aceptar(editor, "cmdAceptar", cajas);
    // The editor is gone once the data is accepted; if it were still open, the record would have
    // been refused.
    EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
    Comparar(cajas, mostradas, "T03_DECLARACIONES");
}

TEST_P(CajasDeTareas, EditorDelCenso) {
    ComandosCenso::Censo();
    Pulsar(Tarea("frmQVListaCenso"), "cmdNuevo");
    QWidget* editor = Tarea("frmQVCenso");
    std::vector<Caja> cajas = CajasDeLaMaquina("T04");
    // This editor also has a box for the number, stored whole, so it is compared without SUBSTR,
    // unlike the new declaration's.
    cajas.insert(cajas.begin(), {"txtNumPer", "BS1111", "BS2222", "T04_NUMPER"});
    Editar(editor, cajas);
    const QStringList mostradas = Aceptar(editor, "cmdAceptar", cajas);
    EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
    Comparar(cajas, mostradas, "T04_CENSO");
}

TEST_P(CajasDeTareas, EditorDelDeclarante) {
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    frmQVDeclarante::Mostrar();
    QWidget* editor = Tarea("frmQVDeclarante");
    // T01_EMPOPE is read from its second character, so the box's "B22222" is compared with what
    // follows the first stored one. The town code "02" is compared as the number 2.
    const std::vector<Caja> cajas = {
        {"txtNIF", Pruebas::NifConLetra(2), Pruebas::NifConLetra(3), "T01_NIF"},
        {"txtEmpOpe", "B11111", "B22222", "SUBSTR(T01_EMPOPE, 2)"},
        {"txtNombre", "NOMBRE A", "NOMBRE B", "T01_NOMBRE"},
        {"txtSiglas", "CL", "AV", "T01_SIGLAS"},
        {"txtViaPub", "CALLE A", "CALLE B", "T01_VIAPUB"},
        {"txtNumero", "11", "12", "T01_NUMERO", Lectura::Numero},
        {"txtLetra", "A", "B", "T01_LETRA"},
        {"txtEscalera", "1", "2", "T01_ESCALE"},
        {"txtPiso", "3", "4", "T01_PISO"},
        {"txtMano", "IZ", "DE", "T01_MANO"},
        {"txtCPost", "60001", "60002", "T01_CODPOS", Lectura::Numero},
        {"txtMuni", "01", "02", "T01_CODMUN", Lectura::Numero},
        {"txtTelPre", "911", "912", "T01_TELEPRE", Lectura::Numero},
        {"txtTelNum", "111111", "222222", "T01_TELENUM", Lectura::Numero},
    };
    Editar(editor, cajas);
    const QStringList mostradas = Aceptar(editor, "cmdAceptar", cajas);
    EXPECT_EQ(Tarea("frmQVDeclarante"), nullptr);
    // Comparar wants exactly one row, so accepting must leave a single declarant in the table.
    Comparar(cajas, mostradas, "T01_DECLARANTES");
}

// The panel of a new form-73K withdrawal, stored at once with its account.
class CajasDelPanel73K : public CajasDeTareas {
protected:
    // Expects the exercise first and then the account boxes in the order in which their texts form
    // the account; at least one account box is needed.
    void Comprobar(const std::vector<Caja>& cajas) {
        ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        QWidget* lista = Tarea("frmQVListaDeclaraciones_73K");
        // The exercise is edited alone because the year decides which account boxes are used: the
        // IBAN ones for 2016, the four older ones for 2013.
        Editar(lista, {cajas.front()});
        // Leaving the exercise shows the account boxes of its year.
        Hijo<QWidget>(lista, cajas[1].nombre)->setFocus();
        const std::vector<Caja> cuenta(cajas.begin() + 1, cajas.end());
        Editar(lista, cuenta);
        Trimestre(lista, 2);
        Opcion(lista, "optB");
        const QStringList mostradas = Aceptar(lista, "cmdAceptar", cajas);
        // Checked before the row count, so that a refused record fails with the program's messages
        // and not just with a count of 0.
        ASSERT_TRUE(ListaErrores().isEmpty()) << ListaErrores().join('\n').toStdString();
        ASSERT_EQ(Consulta("SELECT COUNT(*) FROM T05_DECLARACIONES_73K")[0].CLng(), 1);
        EXPECT_EQ(Consulta("SELECT T05_EJERCICIO FROM T05_DECLARACIONES_73K")[0].CLng(), mostradas.front().toInt());
        // The first text, the exercise, is dropped and the rest are joined without separators:
        // "es91", "2100", "0418", "4502", "0005" and "1332" must be stored as
        // ES9121000418450200051332.
        EXPECT_EQ(QString::fromStdString(Consulta("SELECT T05_CTADOM FROM T05_DECLARACIONES_73K")[0].CStr()),
                  mostradas.mid(1).join(QString()).toUpper());
    }
};

TEST_P(CajasDelPanel73K, CuentaIban) {
    Comprobar({{"txtEjercicio", "2015", "2016", {}},
               {"txtIban1", "es70", "es91", {}},
               {"txtIban2", "0049", "2100", {}},
               {"txtIban3", "1500", "0418", {}},
               {"txtIban4", "0105", "4502", {}},
               {"txtIban5", "1234", "0005", {}},
               {"txtIban6", "5678", "1332", {}}});
}

// Before the IBAN the account has no country prefix: 2100, 0418, 45 and 0200051332 join into
// 21000418450200051332.
TEST_P(CajasDelPanel73K, CuentaDeVeinteDigitos) {
    Comprobar({{"txtEjercicio", "2012", "2013", {}},
               {"txtEntidad", "0049", "2100", {}},
               {"txtOficina", "1500", "0418", {}},
               {"txtDC", "01", "45", {}},
               {"txtNoCC", "0512345678", "0200051332", {}}});
}

TEST_P(CajasDeTareas, MaquinaDeUnaDeclaracion73K) {
    Sql("INSERT INTO T05_DECLARACIONES_73K (T05_CSDE, T05_EJERCICIO, T05_PERIODO, T05_TIPOMOV, T05_TOTMAQ, "
        "T05_CTADOM) VALUES (" + std::to_string(gDeclarante().CSDE) + ", 2016, 1, 'A', 1, 'ES9121000418450200051332')");
    // Takes its key from the highest T05_CSCD, so the declaration must be inserted first; with an
    // empty table MAX would give null.
    Sql("INSERT INTO T06_MAQUINAS_73K (T06_CSCD, T06_NUMPER, T06_ALTABAJA) "
        "SELECT MAX(T05_CSCD), 'BS0001', ' ' FROM T05_DECLARACIONES_73K");
    ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
    Pulsar(Tarea("frmQVListaDeclaraciones_73K"), "cmdMaquinas");
    QWidget* maquinas = Tarea("frmQVListaMaquinas_73K");
    ASSERT_NE(maquinas, nullptr);
    const std::vector<Caja> cajas = {{"txtNumPer", "BS1111", "BS2222", "T06_NUMPER"}};
    Editar(maquinas, cajas);
    // Arguments are evaluated before the call, so the click has already stored the machine when
    // Comparar queries the table.
    Comparar(cajas, Aceptar(maquinas, "cmdAceptar", cajas), "T06_MAQUINAS_73K");
}

TEST_P(CajasDeTareas, EjercicioDelCensoTeorico) {
    ComandosCenso::CensoTeorico(2016, 1);
    QWidget* censo = nullptr;
    // Looks through the top-level windows by object name and skips hidden ones, so a closed window
    // that still exists is not taken for the open one.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == QLatin1String("frmQVCensoTeorico") && ventana->isVisible()) censo = ventana;
    ASSERT_NE(censo, nullptr);
    const std::vector<Caja> cajas = {{"txtEjercicio", "2013", "2014", {}}};
    Editar(censo, cajas);
    const QStringList mostradas = Aceptar(censo, "cmdBuscar", cajas);
    // No table is read here: the search leaves the exercise in the shared census object. The
    // expected 2014 differs from both the 2016 it opened with and the 2013 typed first.
    EXPECT_EQ(gCenso().Ejercicio, mostradas.front().toInt());
    // Closed by the test itself, so it is not still visible when the next way of editing looks for
    // it by name.
    censo->close();
}

// The test framework needs these names to be unique and made of letters and digits, so each way of
// editing must have its own.
std::string NombreCaso(const ::testing::TestParamInfo<Forma>& info) { return Pruebas::Edicion::Nombre(info.param); }

INSTANTIATE_TEST_SUITE_P(Formas, CajasDeTareas, ::testing::ValuesIn(Pruebas::Edicion::kFormas), NombreCaso);
// The derived fixture is a suite of its own and needs its own instantiation; it runs just its two
// account tests, not those of CajasDeTareas again.
INSTANTIATE_TEST_SUITE_P(Formas, CajasDelPanel73K, ::testing::ValuesIn(Pruebas::Edicion::kFormas), NombreCaso);

}  // namespace
