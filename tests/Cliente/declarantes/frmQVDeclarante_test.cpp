/*
 * Drives the declarant editor through the main window's menu as a user would, typing in its boxes
 * and pressing its buttons, then checks the outcome in three places: the T01_DECLARANTES table,
 * the shared gDeclarante() state, and the set of open tasks and active menus. Modal dialogs are
 * answered ahead of time with Preparar, and what they showed is read back with Preguntas, so an
 * answer has to be queued before the press that raises the dialog. The origin passed to
 * EditarDesde decides which window takes over once the editor closes.
 */
#include "Cliente/declarantes/frmQVDeclarante.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/lista_errores.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"
#include "tests/apoyo/filas_vista.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::NifConLetra;

class EditarDeclarante : public Pruebas::PruebaVentanasDeclarantes {
protected:
    void SetUp() override {
        PruebaVentanasDeclarantes::SetUp();
        // The window opens before a test adds its own declarants, so those that need a stored one
        // create it with the menus already live.
        Principal();
    }

    // Goes through the menu entry rather than building the form, so the menu state and the task
    // bookkeeping are exercised too.
    QWidget* Nuevo() {
        Entrada("mnuNuedec")->trigger();
        return Tarea("frmQVDeclarante");
    }
    static QLineEdit* Caja(QWidget* v, const char* nombre) { return Hijo<QLineEdit>(v, nombre); }
    // Finds a row by its key, not its text or position. A missing key is recorded as a failure
    // with its name, but ADD_FAILURE does not stop the test, so nullptr still reaches the caller.
    static QTreeWidgetItem* ElementoDe(QTreeWidget* lista, const QString& clave) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (GeneralQV::Clave(lista->topLevelItem(i)) == clave) return lista->topLevelItem(i);
        ADD_FAILURE() << clave.toStdString();
        return nullptr;
    }
    // The expected name comes from the reference data, upper-cased because the editor shows and
    // stores it that way.
    QString Municipio(int codigo) const {
        return NombreReferencia("SELECT T03_NOMMUN FROM T03_MUNICIPIOS WHERE T03_CODMUN = " + std::to_string(codigo))
            .toUpper();
    }
    // Pads to two digits as the code boxes do: 5 gives "05", 45 stays "45".
    static QString DosCifras(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }
};

TEST_F(EditarDeclarante, UnDeclaranteNuevoSeGuardaYSeEncuentraEnLaLista) {
    QWidget* v = Nuevo();
    ASSERT_NE(v, nullptr);
    // The declarant menu stays off while the editor is open and comes back when no task is left.
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
    EXPECT_EQ(Caja(v, "txtProvin")->text(), DosCifras(kProvinciaPropia));
    EXPECT_EQ(Caja(v, "txtSiglas")->text(), "CL");
    EXPECT_FALSE(Caja(v, "txtNomVia")->text().isEmpty());

    // Typed with a small letter; the recent entry checked below carries the capital.
    Teclear(Caja(v, "txtNIF"), NifConLetra(5).toLower());
    // Seven characters go in and six stay, upper-cased: "b123456" becomes "B12345".
    Teclear(Caja(v, "txtEmpOpe"), "b123456");
    Teclear(Caja(v, "txtNombre"), QStringLiteral("peña çà s.l."));
    Teclear(Caja(v, "txtViaPub"), "mayor");
    // Padded to five digits, since a province below 10 would otherwise give a four-digit postal
    // code.
    Teclear(Caja(v, "txtCPost"), QStringLiteral("%1").arg(Pruebas::CodigoPostal(kProvinciaPropia), 5, 10, QLatin1Char('0')));
    Teclear(Caja(v, "txtMuni"), "1");
    EXPECT_EQ(Caja(v, "txtEmpOpe")->text(), "B12345");
    EXPECT_EQ(Caja(v, "txtNombre")->text(), QStringLiteral("PEÑA Ç S.L."));  // "à" is no accepted character

    // Straight from the municipality code to accept: leaving the box shows
    // the name, with no key released after it.
    Pulsar(v, "cmdAceptar");
    EXPECT_TRUE(Preguntas("frmQVListaErrores").isEmpty());
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_EQ(Consulta("SELECT T01_NOMBRE FROM T01_DECLARANTES")[0].CStr(), QStringLiteral("PEÑA Ç S.L.").toStdString());
    // The stored number has an "O" in front that the box never shows: "B12345" is saved as
    // "OB12345".
    EXPECT_EQ(Consulta("SELECT T01_EMPOPE FROM T01_DECLARANTES")[0].CStr(), "OB12345");
    EXPECT_EQ(Consulta("SELECT T01_CODMUN FROM T01_DECLARANTES")[0].CLng(), 1);
    // The name shown beside the code, whole, as the box shows it.
    EXPECT_EQ(QString::fromStdString(Consulta("SELECT T01_NOMMUN FROM T01_DECLARANTES")[0].CStr()), Municipio(1));
    // A saved declarant leaves mode 0, while leaving the editor with nothing saved ends in mode 2.
    EXPECT_EQ(gDeclarante().Modo, 0);
    // The first recent entry is relabelled by the save itself, as NIF, dash and name, without
    // reopening the window.
    EXPECT_EQ(Entrada("d1")->text(), NifConLetra(5) + QStringLiteral(" - PEÑA Ç S.L."));

    Entrada("mnuAbrDec")->trigger();
    QWidget* lista = Tarea("frmQVListaDeclarantes");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(Vista::Texto(Hijo<QTreeView>(lista, "lsvDeclarantes"), 0, 1), NifConLetra(5));
}


// Changing another field must not cut a street that was stored longer than the editor lets one
// type.
TEST_F(EditarDeclarante, UnaCalleImportadaMasLargaQueLaCajaSeMuestraYSeGuardaEntera) {
    const std::int32_t clave = Declarante(NifConLetra(7), "IMPORTADO");
    // Set by SQL rather than typed, so the 25 characters do not pass through the typing rules of
    // the box.
    Sql("UPDATE T01_DECLARANTES SET T01_VIAPUB = 'AVENIDA DE LAS VEINTISEIS' WHERE T01_CSDE = " +
        std::to_string(clave));
    QWidget* v = EditarDesde(0, clave);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Caja(v, "txtViaPub")->text(), "AVENIDA DE LAS VEINTISEIS");
    // Selecting all makes the typing replace "IMPORTADO" instead of adding to it. Some change is
    // needed, because accepting an untouched editor writes nothing.
    Caja(v, "txtNombre")->selectAll();
    Teclear(Caja(v, "txtNombre"), "OTRO");
    Pulsar(v, "cmdAceptar");
    EXPECT_TRUE(Preguntas("frmQVListaErrores").isEmpty());
    EXPECT_EQ(Consulta("SELECT T01_NOMBRE || '|' || T01_VIAPUB FROM T01_DECLARANTES")[0].CStr(),
              "OTRO|AVENIDA DE LAS VEINTISEIS");
}
TEST_F(EditarDeclarante, UnNuevoConSoloElNifListaSusFaltasEnOrdenYSigueAbierto) {
    QWidget* v = Nuevo();
    Teclear(Caja(v, "txtNIF"), NifConLetra(5));
    Preparar("frmQVListaErrores", {});
    Pulsar(v, "cmdAceptar");
    const auto listas = Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    // Bounds are inclusive: two rows (0 to 1) by eight columns (0 to 7), one column for each
    // expected fault.
    Comun::Variant esperado = Comun::Variant::Arreglo(0, 1, 0, 7);
    // Each pair fills one column, first number in row 0 and second in row 1. The pairs rise by
    // their first number, which is the order the list must show.
    const std::pair<int, int> pares[] = {{2, 16}, {3, 17}, {4, 21}, {7, 1}, {8, 2}, {11, 6}, {12, 7}, {13, 8}};
    for (int i = 0; i < 8; ++i) {
        esperado(0, i) = pares[i].first;
        esperado(1, i) = pares[i].second;
    }
    // The whole list is compared, so a missing, extra or swapped row fails the test.
    EXPECT_EQ(listas[0], GeneralQV::FilasListaErrores(esperado, GeneralQV::TextoError));
    // The same widget must still be there with its text, not a fresh editor opened after the
    // refusal.
    EXPECT_EQ(Tarea("frmQVDeclarante"), v);
    EXPECT_EQ(Caja(v, "txtNIF")->text(), NifConLetra(5));
    EXPECT_EQ(Filas("T01_DECLARANTES"), 0);
}

TEST_F(EditarDeclarante, SinCambiosAceptarNoGuardaNada) {
    QWidget* v = Nuevo();
    // Tab moves through the box without typing, so visiting a field does not count as a change.
    QTest::keyClick(Caja(v, "txtNIF"), Qt::Key_Tab);
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_EQ(Filas("T01_DECLARANTES"), 0);
    // The shared state ends as it does after a cancel, with no declarant open.
    EXPECT_EQ(gDeclarante().Modo, 2);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
}

TEST_F(EditarDeclarante, ElMunicipioSeEligeEnLaProvinciaPropiaYSeEscribeEnOtra) {
    QWidget* v = Nuevo();
    QLineEdit* codigo = Caja(v, "txtMuni");
    QLineEdit* nombre = Caja(v, "txtNombreMunicipio");
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_FALSE(nombre->isEnabled());

    auto* provincias = Hijo<QTreeWidget>(v, "lsvProvin");
    Pulsar(v, "picProvin");
    EXPECT_TRUE(provincias->isVisible());
    // Row keys are a "c" followed by the province number, and the list opens on the province
    // already in the box.
    EXPECT_EQ(GeneralQV::Clave(provincias->currentItem()), QStringLiteral("c%1").arg(kProvinciaPropia));
    PulsarElemento(provincias, ElementoDe(provincias, QStringLiteral("c%1").arg(OtraProvincia())));
    EXPECT_FALSE(provincias->isVisible());
    EXPECT_EQ(Caja(v, "txtProvin")->text(), DosCifras(OtraProvincia()));
    EXPECT_TRUE(Caja(v, "txtCPost")->hasFocus());
    // For another province the code, its box and its button are switched off together, and the
    // name box takes their place.
    EXPECT_FALSE(codigo->isEnabled());
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_FALSE(Hijo<QToolButton>(v, "picMuni")->isEnabled());
    EXPECT_TRUE(nombre->isEnabled());
    // The shared code has to go to 0 with the box; otherwise a municipality of the own province
    // could be saved under another one.
    EXPECT_EQ(gDeclarante().CMuni, 0);
    EXPECT_EQ(gDeclarante().Provin, OtraProvincia());

    Teclear(nombre, "villa de lejos larga");
    EXPECT_EQ(nombre->text(), "VILLA DE LEJ");  // twelve typed characters at most
    EXPECT_EQ(gDeclarante().Munici, "VILLA DE LEJ");

    // Coming back to the own province drops the typed name, since there the name follows from a
    // chosen code.
    Pulsar(v, "picProvin");
    PulsarElemento(provincias, ElementoDe(provincias, QStringLiteral("c%1").arg(kProvinciaPropia)));
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_FALSE(nombre->isEnabled());
    EXPECT_TRUE(nombre->text().isEmpty());

    auto* municipios = Hijo<QTreeWidget>(v, "lsvMunicipios");
    Pulsar(v, "picMuni");
    QTest::keyClick(municipios, Qt::Key_Down);
    // Noted before Enter, so that the boxes can be compared with the row that was highlighted at
    // that moment.
    const QTreeWidgetItem* elegido = municipios->currentItem();
    QTest::keyClick(municipios, Qt::Key_Return);
    EXPECT_EQ(nombre->text(), elegido->text(0).toUpper());
    // mid(1) drops the first character of the key, leaving the number, which the box shows with
    // two digits.
    EXPECT_EQ(codigo->text(), DosCifras(GeneralQV::Clave(elegido).mid(1).toInt()));
    EXPECT_TRUE(Caja(v, "txtTelPre")->hasFocus());
}

// Each pick list of the address opens inside the editor, whole rows high,
// with its chosen row wholly in view, in both languages.
TEST_F(EditarDeclarante, CadaListaDeLaDireccionSeVeEnteraConSuFilaElegida) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The language is set before the editor opens, and each pass opens a new one, so its texts
        // and sizes are built for that language.
        gFecha().IDI(QLatin1String(idioma));
        QWidget* v = Nuevo();
        ASSERT_NE(v, nullptr);
        for (const auto& [boton, nombre] :
             {std::pair{"picSiglas", "lsvSiglas"}, std::pair{"picProvin", "lsvProvin"}, std::pair{"picMuni", "lsvMunicipios"}}) {
            SCOPED_TRACE(nombre);
            Pulsar(v, boton);
            auto* lista = Hijo<QTreeWidget>(v, nombre);
            ASSERT_TRUE(lista->isVisible());
            EXPECT_TRUE(Pruebas::FilaEntera(*lista, lista->indexOfTopLevelItem(lista->currentItem())))
                << lista->currentItem()->text(0).toStdString();
            // Joining the names and comparing with "" makes a failure print the rows that are cut,
            // not just a count.
            EXPECT_EQ(Pruebas::FilasPartidas(*lista).join(", ").toStdString(), "");
            // Closes this list before the next button is pressed.
            QTest::keyClick(lista, Qt::Key_Escape);
        }
        // Opening the lists and leaving with Escape has not moved the chosen province.
        EXPECT_EQ(GeneralQV::Clave(Hijo<QTreeWidget>(v, "lsvProvin")->currentItem()),
                  QStringLiteral("c%1").arg(kProvinciaPropia));
        Pulsar(v, "cmdCancelar");
    }
}

TEST_F(EditarDeclarante, UnCodigoQueNoExisteAbreSuListaYEscapeVuelveSinCambios) {
    QWidget* v = Nuevo();
    QLineEdit* provincia = Caja(v, "txtProvin");
    provincia->selectAll();
    // No province has the code 00, so leaving the box opens the list at its first row and empties
    // the box.
    Teclear(provincia, "00");
    QTest::keyClick(provincia, Qt::Key_Tab);
    auto* provincias = Hijo<QTreeWidget>(v, "lsvProvin");
    EXPECT_TRUE(provincias->isVisible());
    EXPECT_EQ(provincias->currentItem(), provincias->topLevelItem(0));
    EXPECT_TRUE(provincia->text().isEmpty());
    QTest::keyClick(provincias, Qt::Key_Escape);
    EXPECT_FALSE(provincias->isVisible());
    EXPECT_TRUE(provincia->hasFocus());
}

// The number must be unique among declarants; a clash keeps the editor open and the old number
// stored, and a free number then goes through from the same editor.
TEST_F(EditarDeclarante, UnDeclaranteEditadoNoTomaElNumeroDeOtro) {
    Declarante(NifConLetra(1), "OTRO", "OB11111");
    const std::int32_t clave = Declarante(NifConLetra(2), "PROPIO", "OB22222");
    // Origin 3 is the list of form 073, which the editor must return to after saving.
    QWidget* v = EditarDesde(3, clave);
    QLineEdit* numero = Caja(v, "txtEmpOpe");
    EXPECT_EQ(numero->text(), "B22222");
    numero->setFocus();
    numero->selectAll();
    Teclear(numero, "B11111");
    Pulsar(v, "cmdAceptar");
    const auto listas = Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_TRUE(listas[0].join('\n').contains(GeneralQV::TextoError(23))) << listas[0].join('\n').toStdString();
    EXPECT_EQ(Consulta("SELECT T01_EMPOPE FROM T01_DECLARANTES WHERE T01_CSDE = " + std::to_string(clave))[0].CStr(),
              "OB22222");
    EXPECT_EQ(Tarea("frmQVDeclarante"), v);

    numero->selectAll();
    Teclear(numero, "B33333");
    Preparar("Mensaje", 1);
    Pulsar(v, "cmdAceptar");
    // Preguntas keeps what earlier presses raised, so a count still at 1 means the second accept
    // showed no error list.
    EXPECT_EQ(Preguntas("frmQVListaErrores").size(), 1);
    EXPECT_EQ(Consulta("SELECT T01_EMPOPE FROM T01_DECLARANTES WHERE T01_CSDE = " + std::to_string(clave))[0].CStr(),
              "OB33333");
    // Back to the list of form 073 that it came from.
    EXPECT_TRUE(Mensajes().isEmpty());
    EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
    EXPECT_EQ(TareasAbiertas(), 1);
    // A task is still open, the list, so the menu stays off even though the editor has gone.
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

// Closing the frame has to act as a cancel whichever window opened the editor: 0 is a new
// declarant, 3 the form 073 list, 4 the census list and 6 the form 73K list.
TEST_F(EditarDeclarante, CerrarPorElMarcoCancelaDesdeCadaProcedencia) {
    const std::int32_t clave = Declarante(NifConLetra(2), "PROPIO", "OB22222");
    for (int procedencia : {0, 3, 4, 6}) {
        SCOPED_TRACE(procedencia);
        // Messages pile up over the passes, so each pass compares with the count it started from.
        const qsizetype avisos = Mensajes().size();
        // Set again on each pass as a marker: the return to the census list clears it, and the
        // other origins must leave it alone.
        gCenso().SelNUMPER = "B00001";
        QWidget* v = procedencia == 0 ? Nuevo() : EditarDesde(procedencia, clave);
        ASSERT_NE(v, nullptr);
        Teclear(Caja(v, "txtNombre"), "X");
        EXPECT_TRUE(gDeclarante().Modificado);
        if (procedencia == 3) Preparar("Mensaje", 1);
        // The parent is the frame around the editor, so this is the frame's own close and not the
        // cancel button.
        v->parentWidget()->close();
        if (procedencia == 6) {
            // The form-73K list takes over; a close from outside leads to the main window.
            QWidget* lista = Tarea("frmQVListaDeclaraciones_73K");
            ASSERT_NE(lista, nullptr);
            EXPECT_FALSE(MenuActivo("mnuDeclarante"));
            lista->parentWidget()->close();
        }

        EXPECT_FALSE(gDeclarante().Modificado);
        if (procedencia == 4) {
            // Back in the census list, which selects its last row.
            QWidget* censo = Tarea("frmQVListaCenso");
            ASSERT_NE(censo, nullptr);
            EXPECT_EQ(TareasAbiertas(), 1);
            EXPECT_EQ(Mensajes().size(), avisos);
            EXPECT_TRUE(gCenso().SelNUMPER.isEmpty());
            Preparar("Mensaje", 1);
            // Leaves no task open, so that the next origin starts from the bare main window.
            CerrarTareas();
            continue;
        }
        if (procedencia == 3) {
            // Back to the list of form 073, whose own close leads to the chooser.
            EXPECT_NE(Tarea("frmQVListaDeclaraciones"), nullptr);
            EXPECT_FALSE(MenuActivo("mnuDeclarante"));
            // The typed "X" is gone from the shared state too, because cancelling reloads the
            // stored declarant.
            EXPECT_EQ(gDeclarante().Nombre, "PROPIO");
            EXPECT_EQ(Mensajes().size(), avisos);
            CerrarTareas();
            continue;
        }
        EXPECT_EQ(TareasAbiertas(), 0);
        EXPECT_TRUE(MenuActivo("mnuDeclarante"));
        if (procedencia == 0) {
            EXPECT_EQ(gDeclarante().Modo, 2);
            EXPECT_TRUE(gDeclarante().Nombre.isEmpty());
            EXPECT_EQ(Mensajes().size(), avisos);
        } else {
            // Only origin 6 gets here, as 3 and 4 have already moved on to the next pass.
            EXPECT_EQ(gDeclarante().Nombre, "PROPIO");
            EXPECT_EQ(Mensajes().size(), avisos);
        }
        EXPECT_FALSE(gCenso().SelNUMPER.isEmpty());
    }
    // Four cancelled edits later the stored name is intact, and the new declarant left no row
    // ahead of it.
    EXPECT_EQ(Consulta("SELECT T01_NOMBRE FROM T01_DECLARANTES")[0].CStr(), "PROPIO");
}

TEST_F(EditarDeclarante, CerrarLaVentanaPrincipalCancelaElEditor) {
    QWidget* v = Nuevo();
    Teclear(Caja(v, "txtNombre"), "X");
    MDIQV::Instancia()->close();
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // by hand before the instance is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    EXPECT_EQ(gDeclarante().Modo, 2);
    EXPECT_TRUE(gDeclarante().Nombre.isEmpty());
    EXPECT_EQ(Filas("T01_DECLARANTES"), 0);
}

}  // namespace
