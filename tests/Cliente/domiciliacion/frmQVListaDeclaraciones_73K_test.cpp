/*
 * Drives the form-73K list window as a user would, by typing, pressing buttons and using the keys,
 * and then checks the widgets, the shared declaration record and the database rows. Questions to
 * the user are answered through modal points, so an answer is prepared before the step that raises
 * the question, and the texts asked are read afterwards. The list and the machine list replace
 * each other on screen, so a test fetches the window again after each switch. Several tests insert
 * rows by SQL first, because the list reads its declarations when it opens.
 */
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"

#include <gtest/gtest.h>

#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"
#include "tests/Cliente/impresion/entorno_impresion.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

using Pruebas::PruebaVentanas73K;

class ListaDeclaraciones73K : public PruebaVentanas73K {
protected:
    // The EXPECT checks here do not stop the test, and the returned window may be null, so callers
    // follow with ASSERT_NE before touching it.
    QWidget* Abrir() {
        EXPECT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        EXPECT_EQ(gGenDec().Declaracion, 1);
        return Lista();
    }
};

TEST_F(ListaDeclaraciones73K, NuevaAltaDe2014ConCuentaDeVeinteDigitosYSuPrimeraMaquina) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // No declaration yet: new mode, the list and Salir off.
    EXPECT_FALSE(Activo(lista, "lsvDeclaraciones"));
    EXPECT_FALSE(Activo(lista, "cmdCerrarDec"));
    EXPECT_TRUE(Hijo<QRadioButton>(lista, "optA")->isChecked());

    Escribir(lista, "txtEjercicio", "2014");
    ElegirTrimestre(lista, 3);
    EXPECT_EQ(Texto(lista, "txtPeriodo"), "3º Trimestre");
    Escribir(lista, "txtEntidad", "2100");
    // 2014 still uses the 20-digit account, so its frame shows; the next test types 2015 and gets
    // the IBAN frame instead.
    EXPECT_TRUE(Hijo<QWidget>(lista, "fraCC2014")->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(lista, "fraIBAN")->isVisible());
    Escribir(lista, "txtOficina", "0418");
    Escribir(lista, "txtDC", "45");
    Escribir(lista, "txtNoCC", "0200051332");
    Pulsar(lista, "cmdAceptar");

    // An addition is stored with its first machine, in the machine list.
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 0);
    // Accepting closed the list, so the old pointer is of no more use; the unsaved declaration
    // travels to this window in the shared record.
    QWidget* maquinas = ListaMaquinas();
    ASSERT_NE(maquinas, nullptr);
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblNuevaDec")->text(), "Nueva máquina");
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblNumeroCC")->text(), "0200051332");
    Escribir(maquinas, "txtNumPer", "bs1234");
    EXPECT_EQ(Texto(maquinas, "txtNumPer"), "BS1234");
    Pulsar(maquinas, "cmdAceptar");
    // One string checks the whole row: 2014, quarter 3, movement A, the 20 digits of the account
    // and a total of 1 machine.
    EXPECT_EQ(Cadena("SELECT T05_EJERCICIO || '/' || T05_PERIODO || T05_TIPOMOV || T05_CTADOM || '/' || T05_TOTMAQ "
                     "FROM T05_DECLARACIONES_73K"),
              "2014/3A21000418450200051332/1");
    // The brackets make the blank mark visible: it is stored as one space, not as an empty string.
    EXPECT_EQ(Cadena("SELECT T06_NUMPER || '[' || T06_ALTABAJA || ']' FROM T06_MAQUINAS_73K"), "BS1234[ ]");
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 0).mid(1), (QStringList{"1", "BS1234", " "}));

    Pulsar(maquinas, "cmdCerrarDec");
    lista = Lista();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(ListaMaquinas(), nullptr);
    const int clave = Entero("SELECT T05_CSCD FROM T05_DECLARACIONES_73K");
    // The declaration's key appears twice, in the first and fourth columns; the last column is the
    // machine total.
    EXPECT_EQ(Fila(lista, "lsvDeclaraciones", 0),
              (QStringList{QString::number(clave), "2014", "3º Trimestre", QString::number(clave), "Alta", "1"}));
    EXPECT_TRUE(Activo(lista, "cmdCerrarDec"));
    EXPECT_FALSE(Activo(lista, "txtEjercicio"));
    EXPECT_EQ(Hijo<QLabel>(lista, "lblNuevaDec")->text(), "Datos declaración");
}

TEST_F(ListaDeclaraciones73K, NuevaAltaDe2015ConIbanYSuPrimeraMaquina) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    Escribir(lista, "txtEjercicio", "2015");
    ElegirTrimestre(lista, 1);
    Escribir(lista, "txtIban1", "es91");
    EXPECT_TRUE(Hijo<QWidget>(lista, "fraIBAN")->isVisible());
    const char* const cajas[] = {"txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"};
    const char* const grupos[] = {"2100", "0418", "4502", "0005", "1332"};
    // The first group was typed apart, before the loop, to see that the IBAN frame shows as soon
    // as the account is begun.
    for (int i = 0; i < 5; ++i) Escribir(lista, cajas[i], QLatin1String(grupos[i]));
    // The country letters were typed in lower case, yet the joined account holds them in upper
    // case.
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "ES9121000418450200051332");
    Pulsar(lista, "cmdAceptar");

    QWidget* maquinas = ListaMaquinas();
    ASSERT_NE(maquinas, nullptr);
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblIban")->text(), "ES9121000418450200051332");
    Escribir(maquinas, "txtNumPer", "BG0001");
    Pulsar(maquinas, "cmdAceptar");
    EXPECT_EQ(Cadena("SELECT T05_EJERCICIO || '/' || T05_PERIODO || T05_CTADOM FROM T05_DECLARACIONES_73K"),
              "2015/1ES9121000418450200051332");
    Pulsar(maquinas, "cmdCerrarDec");
    ASSERT_NE(Lista(), nullptr);
    EXPECT_EQ(Fila(Lista(), "lsvDeclaraciones", 0).mid(1, 2), (QStringList{"2015", "1º Trimestre"}));
    // Loaded again from storage, in the IBAN's groups.
    EXPECT_EQ(Texto(Lista(), "txtIban4"), "4502");
    // The fourth group, 4502, is split on loading: 45 are the check digits, and 02 joins 0005 and
    // 1332 to make the ten-digit number 0200051332.
    EXPECT_EQ(gDeclaraciones_73K().DigControlCC, "45");
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "0200051332");
}

TEST_F(ListaDeclaraciones73K, LaCuentaSigueAlEjercicioConTextoEnElMarcoOculto) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // 2015 first, with an IBAN; then 2014, with another 20-digit account.
    Escribir(lista, "txtEjercicio", "2015");
    const char* const iban[] = {"txtIban1", "txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"};
    const char* const grupos[] = {"ES91", "2100", "0418", "4502", "0005", "1332"};
    for (int i = 0; i < 6; ++i) Escribir(lista, iban[i], QLatin1String(grupos[i]));
    // The box is emptied first so that the second year does not join the digits of the first.
    Vaciar(lista, "txtEjercicio");
    Escribir(lista, "txtEjercicio", "2014");
    Escribir(lista, "txtEntidad", "0049");
    // The IBAN boxes are hidden but still full, so this part proves that the year, not the
    // presence of text, decides which boxes make the account.
    EXPECT_FALSE(Hijo<QWidget>(lista, "fraIBAN")->isVisible());
    Escribir(lista, "txtOficina", "1500");
    Escribir(lista, "txtDC", "01");
    Escribir(lista, "txtNoCC", "0512345678");
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "0512345678");
    // The four boxes are simply joined: 0049, 1500, 01 and 0512345678.
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "00491500010512345678");
    // Moving about with the keys changes nothing: the 20-digit boxes keep the last word.
    Escribir(lista, "txtNoCC", "");
    // Leaving a box or moving the cursor may store the boxes again, which would let the hidden
    // IBAN text overwrite the account if the order were wrong.
    QTest::keyClick(Hijo<QWidget>(lista, "txtDC"), Qt::Key_Right);
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "00491500010512345678");

    // Back to 2015: the IBAN boxes, still holding their text, decide.
    Vaciar(lista, "txtEjercicio");
    Escribir(lista, "txtEjercicio", "2015");
    // From the IBAN boxes NumeroCC gets the last two groups, 0005 and 1332, while CTADOM gets all
    // six; compare the ten digits after a reload in the test above.
    EXPECT_EQ(gDeclaraciones_73K().NumeroCC, "00051332");
    EXPECT_EQ(gDeclaraciones_73K().CTADOM, "ES9121000418450200051332");
}

// Just the two digits after ES are wrong, 00 where this account needs 91. The 20 digits behind
// them carry valid check digits, so exactly one error must be listed, and it must block both the
// storing and the move to the machine list.
TEST_F(ListaDeclaraciones73K, UnIbanErroneoConCuentaBuenaNoSeGuarda) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    Escribir(lista, "txtEjercicio", "2016");
    ElegirTrimestre(lista, 2);
    const char* const iban[] = {"txtIban1", "txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"};
    const char* const grupos[] = {"ES00", "2100", "0418", "4502", "0005", "1332"};
    for (int i = 0; i < 6; ++i) Escribir(lista, iban[i], QLatin1String(grupos[i]));
    Pulsar(lista, "cmdAceptar");
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0], (QStringList{"1- Iban incorrecto"}));
    EXPECT_EQ(Lista(), lista);
    EXPECT_EQ(ListaMaquinas(), nullptr);
}

TEST_F(ListaDeclaraciones73K, UnEjercicioFueraDelIntervaloSeBorraAlTeclearlo) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // The message comes up while the fourth digit is being typed, so its answer has to be ready
    // before Escribir.
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Escribir(lista, "txtEjercicio", "2027");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(84) + " 2026"}));
    EXPECT_EQ(Texto(lista, "txtEjercicio"), "");
    // The record must be cleared along with the box, or the refused 2027 could still be stored
    // from it.
    EXPECT_EQ(gDeclaraciones_73K().Ejercicio, 0);

    // Three digits pass the box but not the accept, whose message names the accepted years.
    Escribir(lista, "txtEjercicio", "999");
    ElegirTrimestre(lista, 1);
    for (const auto& [caja, texto] : {std::pair{"txtEntidad", "2100"}, {"txtOficina", "0418"}, {"txtDC", "45"},
                                      {"txtNoCC", "0200051332"}})
        Escribir(lista, caja, QLatin1String(texto));
    // Everything but the year is valid here, quarter and account included, so the single error
    // listed can only come from 999.
    Pulsar(lista, "cmdAceptar");
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0].join(" "), "1- El ejercicio de la declaración debe estar entre 2010 y 2026");
    EXPECT_EQ(ListaMaquinas(), nullptr);
}

TEST_F(ListaDeclaraciones73K, UnaBajaGuardadaPierdeSusMaquinas) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    Maquinas(clave, 2);
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(Fila(lista, "lsvDeclaraciones", 0).value(5), "2");
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    // Choosing the withdrawal with machines present asks first; answer 1 goes ahead.
    Pulsar(lista, "optB");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(219)}));
    EXPECT_FALSE(Activo(lista, "cmdMaquinas"));
    Pulsar(lista, "cmdAceptar");
    // The machine rows are gone once the withdrawal is accepted; the next test shows that they
    // stay when the storing fails.
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 0);
    // Movement and total in one string: B and 0.
    EXPECT_EQ(Cadena("SELECT T05_TIPOMOV || T05_TOTMAQ FROM T05_DECLARACIONES_73K"), "B0");
    EXPECT_EQ(Fila(lista, "lsvDeclaraciones", 0).mid(4), (QStringList{"Baja", "0"}));
}

// The withdrawal and the loss of its machines are stored together: a
// declaration that cannot be stored keeps its movement and its machines.
TEST_F(ListaDeclaraciones73K, UnaBajaQueNoSeGuardaConservaSusMaquinas) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    // These rows go in before the trigger exists; the trigger then blocks updates of the movement
    // column alone, so a machine deletion done as a separate step would still succeed and be
    // noticed.
    Maquinas(clave, 2);
    // The movement cannot be written; the machine count still can.
    Sql("CREATE TRIGGER falla BEFORE UPDATE OF T05_TIPOMOV ON T05_DECLARACIONES_73K "
        "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "optB");
    Pulsar(lista, "cmdAceptar");
    ASSERT_EQ(Errores().size(), 1);
    EXPECT_TRUE(Errores().at(0).contains("disco lleno")) << Errores().at(0).toStdString();
    // A2 means that the old movement and the old total of 2 both survived, so the failed update
    // undid the whole operation.
    EXPECT_EQ(Cadena("SELECT T05_TIPOMOV || T05_TOTMAQ FROM T05_DECLARACIONES_73K"), "A2");
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 2);
    // Limpiar forgets the expected error but also drops the standing answers, so the one for
    // ShowError has to be set again.
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
}

TEST_F(ListaDeclaraciones73K, UnaModificacionSinCuentaNiMaquinasNoSeGuarda) {
    // Stored with a blank account, as older copies keep it, and no machines.
    Declaracion(2014, 1, "B", " ");
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(Hijo<QRadioButton>(lista, "optB")->isChecked());
    // A standing answer, because both attempts below raise the message.
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    Pulsar(lista, "optC");
    ASSERT_TRUE(Activo(lista, "cmdAceptar"));
    Pulsar(lista, "cmdAceptar");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(224)}));
    // The 1 picks the second text of the same message.
    EXPECT_EQ(Preguntas("Mensaje", 1), (QStringList{Txt(225)}));
    EXPECT_EQ(Cadena("SELECT T05_TIPOMOV FROM T05_DECLARACIONES_73K"), "B");

    // A new one, likewise.
    Pulsar(lista, "cmdnuedecla");
    Pulsar(lista, "optC");
    Pulsar(lista, "cmdAceptar");
    // Two in all, one from each attempt, so the new declaration was refused by the same check and
    // not by another.
    EXPECT_EQ(Preguntas("Mensaje").size(), 2);
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 1);
    EXPECT_EQ(ListaMaquinas(), nullptr);
}

TEST_F(ListaDeclaraciones73K, EntreLaListaYLasMaquinasViajanLosCambiosSinGuardar) {
    const int clave = Declaracion(2014, 2, "A", "21000418450200051332");
    Maquinas(clave, 1);
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    for (const auto& [caja, texto] : {std::pair{"txtEntidad", "0049"}, {"txtOficina", "1500"}, {"txtDC", "01"},
                                      {"txtNoCC", "0512345678"}}) {
        // Each box shows the stored account, so it is emptied before the new group is typed.
        Vaciar(lista, caja);
        Escribir(lista, caja, QLatin1String(texto));
    }
    EXPECT_TRUE(Activo(lista, "cmdAceptar"));
    Pulsar(lista, "cmdMaquinas");
    QWidget* maquinas = ListaMaquinas();
    ASSERT_NE(maquinas, nullptr);
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_EQ(Hijo<QLabel>(maquinas, "lblEntidadCC")->text(), "0049");
    // The machine list already shows 0049 while the row still has the old account: opening the
    // machines carries the edit over without storing it.
    EXPECT_EQ(Cadena("SELECT T05_CTADOM FROM T05_DECLARACIONES_73K"), "21000418450200051332");

    // Accepting an edited machine stores the declaration as edited.
    Vaciar(maquinas, "txtNumPer");
    Escribir(maquinas, "txtNumPer", "BH0007");
    Pulsar(maquinas, "cmdAceptar");
    // One accept writes both windows' changes: the account edited in the list and the permit
    // edited here.
    EXPECT_EQ(Cadena("SELECT T05_CTADOM FROM T05_DECLARACIONES_73K"), "00491500010512345678");
    EXPECT_EQ(Cadena("SELECT T06_NUMPER FROM T06_MAQUINAS_73K"), "BH0007");

    // A list that cannot load leaves the user in the machine list.
    const QString base = GeneralQV::RutaMdbMod;
    // Pointing the path at a file that does not exist makes the next load fail; the real path is
    // put back before the second try.
    GeneralQV::RutaMdbMod = base + QStringLiteral(".falta");
    Pruebas::RegistrosPropios registros;
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(maquinas, "cmdCerrarDec");
    // The same window must still be there, since closing it before the list had loaded would leave
    // the user with no window.
    EXPECT_EQ(ListaMaquinas(), maquinas);
    EXPECT_EQ(Lista(), nullptr);
    ASSERT_EQ(Pruebas::AvisosFalloDatos().size(), 1);
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
    GeneralQV::RutaMdbMod = base;
    Pulsar(maquinas, "cmdCerrarDec");
    ASSERT_NE(Lista(), nullptr);
    // The account edited before the switch comes back from the database now, as the accept stored
    // it.
    EXPECT_EQ(Texto(Lista(), "txtEntidad"), "0049");
}

TEST_F(ListaDeclaraciones73K, UnaListaQueNoCargaDejaLosMenusComoEstaban) {
    // Reached from the main window (a recent declarant and the form choice).
    ASSERT_TRUE(MenuActivo("mnuDeclarante"));
    const QString base = GeneralQV::RutaMdbMod;
    GeneralQV::RutaMdbMod = base + QStringLiteral(".falta");
    Pruebas::RegistrosPropios registros;
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    EXPECT_FALSE(Domiciliacion::MostrarListaDeclaraciones_73K());
    // The path is restored before the checks, so a failed ASSERT or EXPECT further on does not
    // leave it wrong.
    GeneralQV::RutaMdbMod = base;
    EXPECT_EQ(Pruebas::AvisosFalloDatos().size(), 1);
    GeneralQV::PuntosModales::Limpiar();
    GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
    // The failed list must leave no window behind and must not have switched off the menus, or the
    // user could not go on from the main window.
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(MenuActivo("mnuUtil"));
}

// The main window grows for the wide form-73K list, keeps that size while the
// windows after it are open, and is its own size again once they are gone.
TEST_F(ListaDeclaraciones73K, LaPrincipalVuelveASuTamanoAlIrseLasVentanasAnchas) {
    Declaracion(2014, 1, "A", "21000418450200051332");
    // A size smaller than the list needs, so that the growth can be measured.
    principal->resize(600, 450);
    const QRect propia = principal->geometry();
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    EXPECT_GT(principal->width(), propia.width());
    Pulsar(lista, "cmdCerrarDec");
    QWidget* elegidor = Tarea("frmQVListaDeclarantes");
    ASSERT_NE(elegidor, nullptr);
    // The chooser's frame must lie wholly inside the main window's central area, which is why the
    // size is not put back while it is open.
    EXPECT_TRUE(principal->centralWidget()->rect().contains(elegidor->parentWidget()->geometry()));
    Pulsar(elegidor, "cmdCancelar");
    EXPECT_EQ(TareasAbiertas(), 0);
    // The geometry includes the position, so the window must return to its place as well as its
    // size.
    EXPECT_EQ(principal->geometry(), propia);
}

TEST_F(ListaDeclaraciones73K, ElTrimestreSeEligeConElTecladoYEscLoCierra) {
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    auto* periodos = Hijo<QTreeWidget>(lista, "lsvPeriodos");
    Pulsar(lista, "picPeriodo");
    ASSERT_TRUE(periodos->isVisible());
    // With no quarter chosen yet the list starts on the first row; reopened later, it starts on
    // the quarter in the record.
    EXPECT_EQ(periodos->currentItem()->text(0), "1º Trimestre");
    // The covered rows are joined into one text so that a failure prints which ones they are.
    EXPECT_EQ(Pruebas::FilasTapadas(*periodos).join(' ').toStdString(), "");
    QTest::keyClick(periodos, Qt::Key_Down);
    QTest::keyClick(periodos, Qt::Key_Return);
    EXPECT_FALSE(periodos->isVisible());
    EXPECT_EQ(Texto(lista, "txtPeriodo"), "2º Trimestre");
    EXPECT_EQ(gDeclaraciones_73K().Periodo, 2);
    Pulsar(lista, "picPeriodo");
    EXPECT_EQ(periodos->currentItem()->text(0), "2º Trimestre");
    // Down moves the highlight to the third quarter, but Escape closes the list without taking it,
    // so the record keeps 2.
    QTest::keyClick(periodos, Qt::Key_Down);
    QTest::keyClick(periodos, Qt::Key_Escape);
    EXPECT_FALSE(periodos->isVisible());
    EXPECT_EQ(gDeclaraciones_73K().Periodo, 2);
}

}  // namespace

namespace {

TEST_F(ListaDeclaraciones73K, ImprimeLaFilaElegidaTrasComprobarla) {
    Declaracion(2014, 2, "A", "21000418450200051332");
    // The last digit is 3 instead of 2, which raises the weighted sum of the ten digits from 105
    // to 111; modulo 11 the second check digit becomes 1, so 45 no longer fits.
    const int clave = Declaracion(2014, 3, "A", "21000418450200051333");  // wrong check digits
    Declaracion(2015, 1, "A", "ES9121000418450200051332");
    // The middle of three rows is chosen, so a list that printed its first or last row would be
    // caught.
    gListaDeclaraciones().SelCSCI = clave;
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    GeneralQV::PuntosModales::Preparar("frmQVImp", {});
    Pulsar(lista, "cmdImpOfi");
    ASSERT_EQ(GeneralQV::PuntosModales::Preguntas("frmQVImp").size(), 1);
    EXPECT_EQ(gImprimir().Ejercicio, 2014);
    EXPECT_EQ(gImprimir().Periodo, 3);
    EXPECT_EQ(gImprimir().vBufferImprimir(0, 0).CStr(), std::to_string(clave));
    EXPECT_EQ(gImprimir().vBufferImprimir(1, 0).CStr(), std::to_string(clave));

    // The print run checks the declaration shown before it draws it.
    gImprimir().Administracion = true;
    ImprimirQV::ImprimirDeclaracion();
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0], (QStringList{"1- " + Txt(207)}));
}

TEST_F(ListaDeclaraciones73K, BorrarLaUltimaDeclaracionDejaElModoNuevo) {
    const int clave = Declaracion(2014, 1, "A", "21000418450200051332");
    Maquinas(clave, 2);
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // Answer 2 declines, so the first press must leave the row in place; answer 1 then confirms
    // the second.
    GeneralQV::PuntosModales::Preparar("Mensaje", 2);
    Pulsar(lista, "cmdeli");
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 1);
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "cmdeli");
    // The question appears twice because both presses asked, the declined one too.
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(100), Txt(100)}));
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 0);
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 0);
    EXPECT_EQ(Hijo<QLabel>(lista, "lblNuevaDec")->text(), "Nueva declaración");
    EXPECT_FALSE(Activo(lista, "lsvDeclaraciones"));
    // Cancelar on an empty list leaves the form-73K declarations.
    Pulsar(lista, "cmdCancelar");
    EXPECT_EQ(Lista(), nullptr);
}

}  // namespace

namespace {

TEST_F(ListaDeclaraciones73K, UnaFilaAlcanzadaConElTecladoSeMuestraYSeBorra) {
    const int primera = Declaracion(2013, 4, "A", "21000418450200051332");
    const int segunda = Declaracion(2014, 1, "B", "");
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // With no key selected beforehand, the list opens on the later declaration, so one press of Up
    // reaches the other.
    EXPECT_EQ(gDeclaraciones_73K().CSCD, segunda);
    auto* filas = Hijo<QTreeView>(lista, "lsvDeclaraciones");
    filas->setFocus();
    QTest::keyClick(filas, Qt::Key_Up);
    EXPECT_EQ(gDeclaraciones_73K().CSCD, primera);
    EXPECT_EQ(Texto(lista, "txtNoCC"), "0200051332");
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "cmdeli");
    // The query finds the row that was shown on opening: the deletion followed the row reached by
    // keyboard.
    EXPECT_EQ(Entero("SELECT T05_CSCD FROM T05_DECLARACIONES_73K"), segunda);
}

}  // namespace

namespace {

TEST_F(ListaDeclaraciones73K, CambiarAAltaConMaquinasPreguntaYCancelarVuelveALoGuardado) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    Maquinas(clave, 1, "A");
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    // Leaves an unsaved change, to see below that declining discards it too.
    Vaciar(lista, "txtNoCC");
    EXPECT_TRUE(gDeclaraciones_73K().Modificado);
    GeneralQV::PuntosModales::Preparar("Mensaje", 2);
    // Answer 2 declines the change of movement and reloads the stored declaration: the option
    // returns to M and the emptied account box gets its number back.
    Pulsar(lista, "optA");
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{Txt(217)}));
    EXPECT_EQ(Preguntas("Mensaje", 1), (QStringList{Txt(218)}));
    EXPECT_TRUE(Hijo<QRadioButton>(lista, "optC")->isChecked());
    EXPECT_EQ(Texto(lista, "txtNoCC"), "0200051332");
    EXPECT_FALSE(gDeclaraciones_73K().Modificado);

    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "optA");
    EXPECT_EQ(gDeclaraciones_73K().TipoMov, 0);
    EXPECT_FALSE(Activo(lista, "cmdMaquinas"));
    Pulsar(lista, "cmdAceptar");
    // The text is the movement A followed by a blank: the machine, inserted with mark A, lost it.
    // The tables need no join condition as each holds one row.
    EXPECT_EQ(Cadena("SELECT T05_TIPOMOV || T06_ALTABAJA FROM T05_DECLARACIONES_73K, T06_MAQUINAS_73K"), "A ");
}

TEST_F(ListaDeclaraciones73K, EnEuskeraElAvisoDelEjercicioLlevaElAnioDelante) {
    gFecha().IDI(QStringLiteral("E"));
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Escribir(lista, "txtEjercicio", "2009");
    // 2009 lies below the range, so the message quotes the lower limit, 2010, where the Spanish
    // test above, with 2027, quotes the upper one.
    EXPECT_EQ(Preguntas("Mensaje"), (QStringList{"Ekitaldia 2010" + GeneralQV::CargarTextoExacto(1082)}));
    EXPECT_EQ(Preguntas("Mensaje", 1), (QStringList{GeneralQV::CargarTextoExacto(1083)}));
    EXPECT_TRUE(Hijo<QLineEdit>(lista, "txtEjercicio")->hasFocus());
}


// The IBAN typed before the quarter is picked stays as typed, whichever
// quarter is picked, whether the exercise comes before or after, and in
// whichever case its letters were typed.
struct CasoIbanYTrimestre {
    const char* nombre;
    const char* ejercicioAntes;  // typed first; empty for none
    int trimestreAntes;          // picked before the IBAN; 0 for none
    int trimestre;               // picked after the IBAN
    const char* ejercicioDespues; // typed last; empty for none
    const char* pais = "ES91";    // the first group, as typed
};

// Inherits Abrir and the surroundings of the list tests, with a new database for each case.
class IbanYTrimestre : public ListaDeclaraciones73K, public ::testing::WithParamInterface<CasoIbanYTrimestre> {};

TEST_P(IbanYTrimestre, LaCuentaSeGuardaTalComoSeTecleo) {
    const CasoIbanYTrimestre& caso = GetParam();
    // Lowers the fixture's limit of 4 so that quarter 3 of 2026 is refused in one of the cases;
    // earlier years still take all four.
    GeneralQV::PeriodoMaximo = 2;
    GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);
    Vaciar(lista, "txtEjercicio");
    // Some cases pass an empty year here or at the end, which types nothing.
    Escribir(lista, "txtEjercicio", QLatin1String(caso.ejercicioAntes));
    if (caso.trimestreAntes != 0) ElegirTrimestre(lista, caso.trimestreAntes);
    const char* const iban[] = {"txtIban1", "txtIban2", "txtIban3", "txtIban4", "txtIban5", "txtIban6"};
    const char* const grupos[] = {caso.pais, "2100", "0418", "4502", "0005", "1332"};
    for (int i = 0; i < 6; ++i) Escribir(lista, iban[i], QLatin1String(grupos[i]));
    ElegirTrimestre(lista, caso.trimestre);
    Escribir(lista, "txtEjercicio", QLatin1String(caso.ejercicioDespues));
    // The boxes must keep the typed letters, so es91 stays in lower case here, while the stored
    // account below has ES91.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Texto(lista, iban[i]), QLatin1String(grupos[i])) << iban[i];
    Pulsar(lista, "optB");  // a withdrawal is stored at once
    Pulsar(lista, "cmdAceptar");
    EXPECT_TRUE(Preguntas("frmQVListaErrores").isEmpty()) << Preguntas("frmQVListaErrores").join('\n').toStdString();
    EXPECT_EQ(Cadena("SELECT T05_CTADOM FROM T05_DECLARACIONES_73K"), "ES9121000418450200051332");
}

// The name of each case becomes part of the test's name, so it must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Caminos, IbanYTrimestre,
    ::testing::Values(CasoIbanYTrimestre{"UnTrimestre", "2016", 0, 2, ""},
                      CasoIbanYTrimestre{"ElMismoTrimestreOtraVez", "2016", 2, 2, ""},
                      // The last accepted year allows up to its second quarter.
                      CasoIbanYTrimestre{"UnTrimestreRechazado", "2026", 1, 3, ""},
                      CasoIbanYTrimestre{"SinEjercicioTodavia", "", 0, 2, "2016"},
                      CasoIbanYTrimestre{"EnMinusculas", "2016", 0, 2, "", "es91"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ListaDeclaraciones73K, UnaDeclaracionDeUnAnioYaNoAdmitidoSeVeSeImprimeYSeBorra) {
    // Inserted by SQL because the window itself refuses 2009, one year under the minimum.
    const int clave = Declaracion(2009, 4, "A", "21000418450200051332");
    Maquinas(clave, 1);
    QWidget* lista = Abrir();
    ASSERT_NE(lista, nullptr);

    // Its machines are shown, and only shown.
    Pulsar(lista, "cmdMaquinas");
    QWidget* maquinas = ListaMaquinas();
    ASSERT_NE(maquinas, nullptr);
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 0).value(2), "BS0001");
    // Adding, deleting, accepting and editing must all be off, as any of them would change a
    // declaration that can no longer be accepted.
    for (const char* control : {"cmdnuedecla", "cmdeli", "cmdAceptar", "txtNumPer"})
        EXPECT_FALSE(Activo(maquinas, control)) << control;
    Pulsar(maquinas, "cmdCerrarDec");
    lista = Lista();
    ASSERT_NE(lista, nullptr);

    // Printing reaches the print job and draws it.
    std::vector<QList<Primitiva>> copias;
    QStringList trabajos;
    int terminadas = 0;
    // The destination writes into three local variables by reference, so PonerDestino({}) has to
    // remove it before this test ends.
    ImprimirQV::PonerDestino(
        [&] { return std::make_unique<Pruebas::DestinoGrabadoImpresion>(copias, trabajos, terminadas); });
    GeneralQV::PuntosModales::Preparar("frmQVImp", {});
    Pulsar(lista, "cmdImpOfi");
    ASSERT_EQ(GeneralQV::PuntosModales::Preguntas("frmQVImp").size(), 1);
    EXPECT_EQ(gImprimir().Ejercicio, 2009);
    gImprimir().Administracion = true;
    ImprimirQV::ImprimirDeclaracion();
    ImprimirQV::PonerDestino({});
    EXPECT_EQ(copias.size(), 1u);
    // Printing does not apply the year limit: no error list appears, though the same declaration
    // is refused below when changed.
    EXPECT_TRUE(Preguntas("frmQVListaErrores").isEmpty());

    // A change is refused with the years that are accepted.
    Pulsar(lista, "optC");
    Pulsar(lista, "cmdAceptar");
    const auto listas = GeneralQV::PuntosModales::Preguntas("frmQVListaErrores");
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas[0].join(" "), "1- El ejercicio de la declaración debe estar entre 2010 y 2026");
    EXPECT_EQ(Cadena("SELECT T05_TIPOMOV FROM T05_DECLARACIONES_73K"), "A");

    // And it is deleted with its machines.
    Pulsar(lista, "cmdCancelar");
    // The refused change to M was cancelled first, so the deletion starts from the stored
    // declaration; its question still needs answer 1.
    GeneralQV::PuntosModales::Preparar("Mensaje", 1);
    Pulsar(lista, "cmdeli");
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 0);
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 0);
}

}  // namespace
