/*
 * Checks the declarations list: which rows, amounts and selection it shows, which buttons it
 * enables, and where each of its commands leads. The tests write rows to the databases first and
 * open the list afterwards, closing and reopening it when the data change behind it. Commands that
 * open another window take the list off the open tasks, and closing that window brings it back, so
 * the tests fetch it again with Tarea. SelCSCI carries the selected key from one opening to the
 * next. The last group repeats the amounts under several system locales.
 */
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include <ostream>

#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/shell/formularios/twips.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/apoyo/filas_vista.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using GeneralQV::PuntosModales::PrepararSiempre;

// Shorthands for the list's rows and buttons. The row numbers they take and return start at 0,
// from the top of the list.
class VentanaLista : public Pruebas::PruebaVentanasDeclaraciones {
protected:
    // Hides the base class's Abrir, which takes a key and opens the editor; this one stops at the
    // list.
    QWidget* Abrir() {
        frmQVListaDeclaraciones::Mostrar();
        return Tarea("frmQVListaDeclaraciones");
    }
    static QTreeView* Lista(QWidget* v) { return Hijo<QTreeView>(v, "lsvDeclaraciones"); }
    // The first text is the key in column 0, which the tests skip with mid(1) because the database
    // assigns it.
    static QStringList Fila(QWidget* v, int fila) { return Vista::Fila(Lista(v), fila); }
    static int Elegida(QWidget* v) { return Vista::FilaElegida(Lista(v)); }
    static bool Activo(QWidget* v, const char* boton) { return Hijo<QPushButton>(v, boton)->isEnabled(); }
    void ClicFila(QWidget* v, int fila) {
        QTreeView* lista = Lista(v);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, Vista::Rectangulo(lista, fila).center());
    }
    // Closes the list by its own command, and the chooser it leads to.
    static void Descargar(QWidget* v) {
        Pulsar(v, "cmdCerrarDec");
        // The chooser must go too, or it would remain as an open task when the test shows the list
        // again.
        if (QWidget* selector = Tarea("frmQVListaDeclarantes")) Pulsar(selector, "cmdCancelar");
    }
};

// The rows are written with the second quarter first, yet the first quarter must come out on top:
// the list orders them by period, not by key. The declaration without a detail row still appears,
// with its three amounts blank. The totals are in cents, so 123456 + 100 = 123556 shows as
// 1.235,56.
TEST_F(VentanaLista, MuestraLasDeclaracionesConSusImportesYEligeLaUltima) {
    Declaracion(2024, 2, "BS0002", 1, 123456, 100);
    Relacion(2024, 1, "C12345");  // without detail row
    QWidget* v = Abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Lista de declaraciones");
    EXPECT_EQ(Hijo<QLabel>(v, "lblDec")->text(), "OPERADORA UNO");
    EXPECT_EQ(Hijo<QLabel>(v, "lblEmpOpe")->text(), "OB12345");
    ASSERT_EQ(Vista::Filas(Lista(v)), 2);
    EXPECT_EQ(Fila(v, 0).mid(1), (QStringList{"2024", "1º Trimestre", "C12345", "", "", ""}));
    EXPECT_EQ(Fila(v, 1).mid(1), (QStringList{"2024", "2º Trimestre", "BS0002", "1.234,56", "1,00", "1.235,56"}));
    EXPECT_EQ(Elegida(v), 1);
    EXPECT_TRUE(Activo(v, "cmdImpOfi"));
    EXPECT_TRUE(Activo(v, "cmdeli"));
    ClicFila(v, 0);  // a permit with a digit after its type does not print
    EXPECT_FALSE(Activo(v, "cmdImpOfi"));
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(VentanaLista, SinDeclaracionesSoloLasOrdenesQueNoNecesitanUna) {
    QWidget* v = Abrir();
    EXPECT_EQ(Vista::Filas(Lista(v)), 0);
    for (const char* activo : {"cmdnuedecla", "cmdCerrarDec", "cmdDte", "cmdCenso"}) EXPECT_TRUE(Activo(v, activo));
    for (const char* apagado : {"cmddatdecla", "cmdeli", "cmdImpOfi", "cmdImpVarias", "cmdGenerarDec"})
        EXPECT_FALSE(Activo(v, apagado)) << apagado;
    Descargar(v);
    // One census row is enough to enable the generation, even though the declarant still has no
    // declarations.
    Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (" + std::to_string(gDeclarante().CSDE) + ", 'BS0001')");
    v = Abrir();
    EXPECT_TRUE(Activo(v, "cmdGenerarDec"));
}

TEST_F(VentanaLista, LaUltimaColumnaSeEstrechaDesde17Filas) {
    // Spreads the rows over different quarters: i = 1 gives the second quarter of 2020 with
    // BS0011, and i = 17 the second quarter of 2024 with BS0027.
    for (int i = 1; i <= 17; ++i) Relacion(2020 + i / 4, 1 + i % 4, "BS00" + std::to_string(10 + i));
    QWidget* v = Abrir();
    // Column 6 is the total. With 17 rows it is 250 twips narrower than the 1695 it has with 16,
    // which the second half of the test checks after deleting one row.
    EXPECT_EQ(Lista(v)->columnWidth(6), GeneralQV::TwipsAPixeles(1445));
    // The list keeps its width, the bar taking the room the last column gives
    // up: its columns, the surcharge's widened by 200 twips for its Basque
    // heading.
    EXPECT_EQ(Lista(v)->width(), GeneralQV::TwipsAPixeles(7700));
    Sql("DELETE FROM T02_RelacionDeclaraciones WHERE T02_CSCI = (SELECT MAX(T02_CSCI) FROM T02_RelacionDeclaraciones)");
    Descargar(v);
    v = Abrir();
    EXPECT_EQ(Lista(v)->columnWidth(6), GeneralQV::TwipsAPixeles(1695));
    // The heading is a separate label, so its width has to match the column's.
    EXPECT_EQ(Hijo<QLabel>(v, "lblImpAIng")->width(), GeneralQV::TwipsAPixeles(1695));
}

TEST_F(VentanaLista, EligeLaDeSelCSCIYLoOlvida) {
    const std::int32_t primera = Relacion(2024, 1, "BS0001");
    Relacion(2024, 2, "BS0001");
    gListaDeclaraciones().SelCSCI = primera;
    QWidget* v = Abrir();
    EXPECT_EQ(Elegida(v), 0);
    // Cleared once its row was found, so the key serves for one opening.
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, 0);
    Descargar(v);
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, primera);  // the list's own close remembers its row
    // A key that no row has selects the first row and, unlike one that is found, stays in SelCSCI.
    gListaDeclaraciones().SelCSCI = 999;
    v = Abrir();
    EXPECT_EQ(Elegida(v), 0);
    EXPECT_EQ(gListaDeclaraciones().SelCSCI, 999);
}

// The answer 2 to the question leaves both rows in place, and the answer 1 deletes the selected
// one. That is the last row, BS0002, the only one with a detail row, so T03 ends up empty as well.
// The remaining row can be deleted straight away without a click, and with the list empty the
// delete button goes off while the one for a new declaration stays on.
TEST_F(VentanaLista, BorrarPideConfirmacion) {
    Relacion(2024, 1, "BS0001");
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Abrir();
    Preparar("Mensaje", 2);
    Pulsar(v, "cmdeli");
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 2);
    EXPECT_EQ(Mensajes(), QStringList{"¿Desea eliminar la declaración seleccionada?"});
    EXPECT_EQ(Preguntas("Mensaje").at(0).at(1), "Lista de declaraciones");
    Preparar("Mensaje", 1);
    Pulsar(v, "cmdeli");
    EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 1);
    EXPECT_EQ(Filas("T03_DECLARACIONES"), 0);
    ASSERT_EQ(Vista::Filas(Lista(v)), 1);
    Preparar("Mensaje", 1);
    Pulsar(v, "cmdeli");
    EXPECT_EQ(Vista::Filas(Lista(v)), 0);
    EXPECT_FALSE(Activo(v, "cmdeli"));
    EXPECT_TRUE(Activo(v, "cmdnuedecla"));
}

TEST_F(VentanaLista, LaGeneracionSeAbreDesdeLaListaYVuelveAElla) {
    Declaracion(2024, 2, "BS0002");
    // The census row supplies the source chosen further down and keeps the generation button
    // enabled.
    Sql("INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER) VALUES (" + std::to_string(gDeclarante().CSDE) + ", 'BS0001')");
    QWidget* v = Abrir();
    // The options closed without a source leave the user in the list.
    Preparar("frmQVOptGen", QString());
    Pulsar(v, "cmdGenerarDec");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), v);
    EXPECT_EQ(Tarea("frmQVGenDec"), nullptr);

    Preparar("frmQVOptGen", "Censo");
    // With a source chosen, the generation window takes the list's place as the only task; closing
    // its frame leads back to the list.
    Pulsar(v, "cmdGenerarDec");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    QWidget* generacion = Tarea("frmQVGenDec");
    ASSERT_NE(generacion, nullptr);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    generacion->parentWidget()->close();
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(Mensajes().isEmpty());
}

TEST_F(VentanaLista, ElCensoVuelveALaLista) {
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Abrir();
    Pulsar(v, "cmdCenso");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    QWidget* censo = Tarea("frmQVListaCenso");
    ASSERT_NE(censo, nullptr);
    Pulsar(censo, "cmdCerrarDec");
    // Fetched again because the earlier list was closed when the census opened.
    v = Tarea("frmQVListaDeclaraciones");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Vista::Filas(Lista(v)), 1);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(Errores().isEmpty());
}

TEST_F(VentanaLista, ElDeclaranteVuelveALaLista) {
    Declaracion(2024, 2, "BS0002");
    QWidget* v = Abrir();
    Pulsar(v, "cmdDte");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    QWidget* editor = Tarea("frmQVDeclarante");
    ASSERT_NE(editor, nullptr);
    // The declarant's editor is told here that it was opened from this list, and cancelling it
    // leads back to the list instead of the chooser.
    EXPECT_EQ(gDeclarante().Procedencia, 3);
    Pulsar(editor, "cmdCancelar");
    v = Tarea("frmQVListaDeclaraciones");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Vista::Filas(Lista(v)), 1);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_TRUE(Errores().isEmpty());
}

// Nothing is clicked before printing: the list selects its last row on opening, so the job must be
// for the third quarter and BG0003.
TEST_F(VentanaLista, ImprimirUnaLlenaElTrabajoDeImpresion) {
    Declaracion(2024, 1, "BS0001");
    const std::int32_t clave = Declaracion(2024, 3, "BG0003");
    QWidget* v = Abrir();
    PrepararSiempre("frmQVImp", {});
    Pulsar(v, "cmdImpOfi");
    EXPECT_EQ(Preguntas("frmQVImp").size(), 1);
    EXPECT_EQ(gImprimir().Ejercicio, 2024);
    EXPECT_EQ(gImprimir().Periodo, 3);
    // The first index is the field, 0 for the key and 1 for the permit, and the second is the
    // declaration. An upper bound of 0 therefore means exactly one declaration.
    const Comun::Variant& seleccion = gImprimir().vBufferImprimir;
    ASSERT_EQ(seleccion.UBound(2), 0);
    EXPECT_EQ(seleccion(0, 0).CLng(), clave);
    EXPECT_EQ(seleccion(1, 0).CStr(), "BG0003");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), v);
    EXPECT_TRUE(Lista(v)->hasFocus());
}

TEST_F(VentanaLista, ImprimirVariasDejaPasoALaVentanaDeLotes) {
    Declaracion(2024, 1, "BS0001");
    QWidget* v = Abrir();
    Pulsar(v, "cmdImpVarias");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(Errores().isEmpty());
}

// The list's own command and the closing of its frame must both end in the chooser. The declarant
// menu stays off while the chooser is open and comes back once no task is left.
TEST_F(VentanaLista, SalirYElCierreDelMarcoVuelvenAlSelector) {
    QWidget* v = Abrir();
    Pulsar(v, "cmdCerrarDec");
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    QWidget* selector = Tarea("frmQVListaDeclarantes");
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->windowTitle(), "Abrir declarante");
    EXPECT_EQ(TareasAbiertas(), 1);
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    Pulsar(selector, "cmdCancelar");
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));

    v = Abrir();
    v->parentWidget()->close();
    EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_NE(Tarea("frmQVListaDeclarantes"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
}

// Amounts on screen follow the program's language, not the system's locale:
// under C (containers, xvfb-run) or en_US they once showed "1,234.56".
struct CasoLocale {
    // Name of the locale that Qt takes as the default before the program starts.
    const char* sistema;
    // Language code of the program: C for Spanish, E for Basque.
    const char* idioma;
};

// GoogleTest finds this function through the type's namespace and uses it to name the case in its
// messages, so it has to stay beside CasoLocale.
void PrintTo(const CasoLocale& caso, std::ostream* os) { *os << caso.sistema << " " << caso.idioma; }

class ImportesConLocaleDelSistema : public Pruebas::PruebaVentanasDeclaraciones,
                                    public ::testing::WithParamInterface<CasoLocale> {
protected:
    // The system's locale is in force before the program sets its language.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLatin1String(GetParam().sistema)));
        PruebaVentanasDeclaraciones::SetUp();
        if (HasFatalFailure()) return;
        // Comes after the base SetUp, which sets Spanish and would otherwise override the case's
        // language.
        Pruebas::IdiomaEnMemoria(QLatin1String(GetParam().idioma));
    }
    void TearDown() override {
        PruebaVentanasDeclaraciones::TearDown();
        // The default locale belongs to the whole process, so it is put back for the tests that
        // run afterwards.
        QLocale::setDefault(QLocale::system());
    }
};

TEST_P(ImportesConLocaleDelSistema, LaListaYElEditorMuestranComaDecimalYPuntoDeMillares) {
    // The negative surcharge also checks the sign: 123456 - 250 = 123206, shown as 1.232,06.
    Declaracion(2024, 2, "BS0002", 1, 123456, -250);
    frmQVListaDeclaraciones::Mostrar();
    QWidget* lista = Tarea("frmQVListaDeclaraciones");
    ASSERT_NE(lista, nullptr);
    QTreeView* filas = Hijo<QTreeView>(lista, "lsvDeclaraciones");
    ASSERT_EQ(Vista::Filas(filas), 1);
    EXPECT_EQ(Vista::Texto(filas, 0, 4), "1.234,56");
    EXPECT_EQ(Vista::Texto(filas, 0, 5), "-2,50");
    EXPECT_EQ(Vista::Texto(filas, 0, 6), "1.232,06");

    const QRect celda = Vista::Rectangulo(filas, 0);
    QTest::mouseClick(filas->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(filas->viewport(), Qt::LeftButton, {}, celda.center());
    QWidget* editor = Tarea("frmQVDeclaraciones");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Texto(editor, "txtCuota"), "1.234,56");
    EXPECT_EQ(Texto(editor, "txtRecargo"), "-2,50");
    // The annual rate is the 360000 cents that Declaracion writes in each detail row.
    EXPECT_EQ(Texto(editor, "txtTAnual"), "3.600,00");
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ImportesConLocaleDelSistema,
                         ::testing::Values(CasoLocale{"C", "C"}, CasoLocale{"C", "E"}, CasoLocale{"en_US", "C"},
                                           CasoLocale{"en_US", "E"}),
                         [](const auto& info) {
                             // Test names take only letters and digits, so the underscore goes:
                             // en_US with E becomes enUSE.
                             return QString::fromLatin1(info.param.sistema).remove('_').toStdString() +
                                    info.param.idioma;
                         });

}  // namespace

TEST_F(VentanaLista, SinDeclaracionesLasCabecerasQuedanSobreSusColumnas) {
    QWidget* v = Abrir();
    ASSERT_NE(v, nullptr);
    // Starts below 0 so that a first heading at the very edge passes. Each of the others must
    // begin strictly to the right of the one before, so headings stacked in one place fail.
    int izquierda = -1;
    for (const char* nombre : {"lblEjercicio", "lblPeriodo", "lblNoPer", "lblCuota", "lblRecargo", "lblImpAIng"}) {
        const int x = Hijo<QLabel>(v, nombre)->x();
        EXPECT_GT(x, izquierda) << nombre;
        izquierda = x;
    }
}
