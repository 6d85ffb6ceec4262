// The declaration panel of the form-73K list: its boxes, the loading,
// showing, starting and storing of a declaration, and the quarter picker.
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/campos_73k.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Cliente/shell/formularios/lista_desplegable.h"
#include "Cliente/shell/formularios/modelo_arreglo.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace {

constexpr int kTituloAvisos = 83;
// The indices of the stored codes A, B and M, and the values TipoMov takes. cmdAceptar_Click
// compares with a bare 2 for the modification, so these numbers cannot be changed here alone.
constexpr std::int32_t kAlta = 0;
constexpr std::int32_t kBaja = 1;
constexpr std::int32_t kModificacion = 2;

QLineEdit* Caja(QWidget* padre, const char* nombre, const char* tag, int longitud, bool soloDigitos) {
    auto* caja = GeneralQV::CrearControl<QLineEdit>(padre, nombre);
    caja->setProperty("Tag", QLatin1String(tag));
    caja->setMaxLength(longitud);
    // Sized for a full box: with a length of 4 it measures 8888 in the box's own font and adds 12
    // pixels.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(longitud, QLatin1Char('8'))) + 12);
    if (soloDigitos) GeneralQV::FiltroTeclado::Instalar(caja, GeneralQV::ReglaNaturales());
    return caja;
}

}  // namespace

// Works in a fixed order: the boxes and buttons are created first, then the event filters are
// installed, and the binding is declared last, because it takes the pointers that the earlier
// steps fill in.
void frmQVListaDeclaraciones_73K::CrearPanel() {
    fraNueDec_ = GeneralQV::CrearControl<QFrame>(this, "fraNueDec");
    fraNueDec_->setFrameShape(QFrame::Box);
    auto* panel = new QGridLayout(fraNueDec_);
    // The captions over the boxes stand apart where they are wider than their box.
    panel->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    lblNuevaDec_ = GeneralQV::CrearTitulo(fraNueDec_, "lblNuevaDec");
    panel->addWidget(lblNuevaDec_, 0, 0, 1, 3);

    panel->addWidget(GeneralQV::CrearEtiqueta(fraNueDec_, "lblEjer"), 1, 0);
    txtEjercicio_ = Caja(fraNueDec_, "txtEjercicio", "EJERCICIO", 4, true);
    panel->addWidget(txtEjercicio_, 2, 0);
    panel->addWidget(GeneralQV::CrearEtiqueta(fraNueDec_, "lblPer"), 1, 1);
    auto* periodo = new QHBoxLayout;
    txtPeriodo_ = GeneralQV::CrearControl<QLineEdit>(fraNueDec_, "txtPeriodo");
    txtPeriodo_->setProperty("Tag", QStringLiteral("Periodo"));
    // The quarter is not typed: its text comes from the picker or from DameStringPeriodo, so
    // ObtenerPeriodo is given a name from the list and not free text.
    txtPeriodo_->setReadOnly(true);
    // Leaves the box out of the tab order; with the keyboard the quarter is reached through the
    // button beside it.
    txtPeriodo_->setFocusPolicy(Qt::ClickFocus);
    // The width is measured on a sample quarter name in Basque, plus 12 pixels, so it does not
    // change with the language in use.
    txtPeriodo_->setFixedWidth(txtPeriodo_->fontMetrics().horizontalAdvance(QStringLiteral("4. hiruhilekoa")) + 12);
    // A click on the text opens the same picker as the arrow button, and AbrirPeriodos decides for
    // both whether it may open.
    GeneralQV::HacerPulsable(txtPeriodo_, Orden("txtPeriodo_Click", &frmQVListaDeclaraciones_73K::AbrirPeriodos));
    picPeriodo_ = GeneralQV::CrearControl<QToolButton>(fraNueDec_, "picPeriodo");
    picPeriodo_->setArrowType(Qt::DownArrow);
    connect(picPeriodo_, &QToolButton::clicked, this,
            Orden("picPeriodo_Click", &frmQVListaDeclaraciones_73K::AbrirPeriodos));
    periodo->addWidget(txtPeriodo_);
    periodo->addWidget(picPeriodo_);
    periodo->addStretch();
    panel->addLayout(periodo, 2, 1, 1, 2);

    // Creates both account frames, so it has to come before they are placed. They have a row each,
    // but MostrarMarco shows one at a time and Qt layouts give no room to a hidden widget.
    CrearCuentas();
    panel->addWidget(fraCC2014_, 3, 0, 1, 3);
    panel->addWidget(fraIBAN_, 4, 0, 1, 3);

    panel->addWidget(GeneralQV::CrearEtiqueta(fraNueDec_, "lblMov"), 5, 0, 1, 3);
    auto* movimientos = new QHBoxLayout;
    // The group makes the three options exclude one another, so checking one in MarcarMovimiento
    // unchecks the former.
    auto* grupo = new QButtonGroup(this);
    // Pointers to the member pointers, so that the loop below can fill optA_, optB_ and optC_ as
    // it creates each button. The four arrays run in parallel and must keep the same order.
    QRadioButton** opciones[] = {&optA_, &optB_, &optC_};
    const char* const nombres[] = {"optA", "optB", "optC"};
    const char* const tags[] = {"Mov_A", "Mov_B", "Mov_M"};
    const char* const textos[] = {"Alta", "Baja", ""};
    using Accion = void (frmQVListaDeclaraciones_73K::*)();
    const Accion acciones[] = {&frmQVListaDeclaraciones_73K::optA_Click, &frmQVListaDeclaraciones_73K::optB_Click,
                               &frmQVListaDeclaraciones_73K::optC_Click};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* opcion = *opciones[i] = GeneralQV::CrearControl<QRadioButton>(fraNueDec_, nombres[i]);
        opcion->setProperty("Tag", QLatin1String(tags[i]));
        opcion->setText(QLatin1String(textos[i]));
        grupo->addButton(opcion);
        movimientos->addWidget(opcion);
        const QByteArray evento = QByteArray(nombres[i]) + "_Click";
        // Qt emits clicked for the user's click but not for setChecked, so showing a stored
        // declaration does not set off the questions in optA_Click and optB_Click.
        connect(opcion, &QRadioButton::clicked, this,
                [this, evento, accion = acciones[i]] { Comando(evento.constData(), accion); });
    }
    movimientos->addStretch();
    panel->addLayout(movimientos, 6, 0, 1, 3);

    auto* botones = new QHBoxLayout;
    const std::pair<const char*, Accion> comandos[] = {{"cmdAceptar", &frmQVListaDeclaraciones_73K::cmdAceptar_Click},
                                                       {"cmdMaquinas", &frmQVListaDeclaraciones_73K::cmdMaquinas_Click},
                                                       {"cmdGenMaq", &frmQVListaDeclaraciones_73K::cmdGenMaq_Click},
                                                       {"cmdCancelar", &frmQVListaDeclaraciones_73K::cmdCancelar_Click}};
    // As with the list's commands, the names given here are the ones AnadirCaptions and
    // PresentaBotones search for.
    for (const auto& [nombre, accion] : comandos) {
        QPushButton* boton = GeneralQV::CrearBoton(fraNueDec_, nombre, {});
        const QByteArray evento = QByteArray(nombre) + "_Click";
        connect(boton, &QPushButton::clicked, this,
                [this, evento, accion = accion] { Comando(evento.constData(), accion); });
        botones->addWidget(boton);
    }
    findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    panel->addLayout(botones, 7, 0, 1, 3);

    // The quarters drop down over the window, under the quarter box.
    lsvPeriodos_ = GeneralQV::CrearListaPeriodos(this, this);
    lsvPeriodos_->setFixedWidth(150);
    connect(lsvPeriodos_, &QTreeWidget::itemClicked, this,
            Orden("lsvPeriodos_Click", &frmQVListaDeclaraciones_73K::ElegirPeriodo));

    txtEjercicio_->installEventFilter(this);
    picPeriodo_->installEventFilter(this);
    // The account boxes are watched for the selection on focus; the exercise box above is watched
    // for the moment it is left.
    for (QLineEdit* caja : {txtEntidad_, txtOficina_, txtDC_, txtNoCC_}) caja->installEventFilter(this);
    for (QLineEdit* caja : txtIban_) caja->installEventFilter(this);
    // The IBAN boxes first (the sixth after the fifth, which starts the
    // account number), then the 20-digit boxes, which up to 2014 have the
    // last word.
    GeneralQV::DeclararControlesEnlazados(
        this, {txtEjercicio_, txtPeriodo_, txtIban_[4], txtIban_[3], txtIban_[1], txtIban_[2], txtIban_[0], txtIban_[5],
               txtOficina_, txtEntidad_, txtDC_, txtNoCC_, optA_, optB_, optC_});
    // Every change of a box is stored first; the exercise is then checked.
    GeneralQV::EnlazarAlCambiar(GeneralQV::EntidadDeclaracion73K, this);
    // A year that is refused has therefore already reached the global declaration, which is why
    // BorrarEjercicio resets the field as well as the box.
    GeneralQV::AlCambiarTexto(txtEjercicio_, [this] {
        Comando("txtEjercicio_Change", &frmQVListaDeclaraciones_73K::txtEjercicio_Change);
    });
}

// Builds the two ways of entering the account: four boxes of 4 + 4 + 2 + 10 = 20 digits, and six
// boxes of four characters, 24 in all, for the IBAN.
void frmQVListaDeclaraciones_73K::CrearCuentas() {
    fraCC2014_ = GeneralQV::CrearControl<QFrame>(fraNueDec_, "fraCC2014");
    auto* cuenta = new QGridLayout(fraCC2014_);
    cuenta->setContentsMargins(0, 0, 0, 0);
    cuenta->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    cuenta->addWidget(GeneralQV::CrearTitulo(fraCC2014_, "lblCC"), 0, 0, 1, 4);
    const char* const etiquetas[] = {"lblEntidad", "lblOficina", "lblDC", "lblNoCC"};
    for (int i = 0; i < 4; ++i) cuenta->addWidget(GeneralQV::CrearEtiqueta(fraCC2014_, etiquetas[i]), 1, i);
    txtEntidad_ = Caja(fraCC2014_, "txtEntidad", "ENTIDAD", 4, true);
    txtOficina_ = Caja(fraCC2014_, "txtOficina", "OFICINA", 4, true);
    txtDC_ = Caja(fraCC2014_, "txtDC", "DC", 2, true);
    txtNoCC_ = Caja(fraCC2014_, "txtNoCC", "CC", 10, true);
    int columna = 0;
    for (QLineEdit* caja : {txtEntidad_, txtOficina_, txtDC_, txtNoCC_}) cuenta->addWidget(caja, 2, columna++);
    // The empty column after the boxes takes the spare width, so the boxes stay together on the
    // left.
    cuenta->setColumnStretch(4, 1);

    fraIBAN_ = GeneralQV::CrearControl<QFrame>(fraNueDec_, "fraIBAN");
    auto* iban = new QGridLayout(fraIBAN_);
    iban->setContentsMargins(0, 0, 0, 0);
    iban->setHorizontalSpacing(3);
    iban->addWidget(GeneralQV::CrearTitulo(fraIBAN_, "lblIban", QStringLiteral("IBAN")), 0, 0, 1, 6);
    for (int i = 0; i < 6; ++i) {
        // Object names and tags count from 1 and the array from 0: txtIban_[0] is txtIban1 with
        // the tag IBAN1. It is the one box that accepts letters, as the digit filter applies from
        // i = 1 on.
        const QByteArray nombre = "txtIban" + QByteArray::number(i + 1);
        const QByteArray tag = "IBAN" + QByteArray::number(i + 1);
        // The country code and check digits take letters.
        txtIban_[i] = Caja(fraIBAN_, nombre.constData(), tag.constData(), 4, i > 0);
        iban->addWidget(txtIban_[i], 1, i);
    }
    iban->setColumnStretch(6, 1);
}

// Copies the current row into the global declaration, then shows it from there. Without a current
// row nothing is touched, so the panel keeps what it had.
void frmQVListaDeclaraciones_73K::CargarDeclaracionSeleccionada() {
    const int fila = Fila();
    if (fila < 0) return;
    // The list's own copy of the buffer, row by row as shown.
    const Comun::Variant& lista = *declaraciones_->Arreglo();
    // The row on the screen is translated to its row in the array before any field is read; lista
    // takes the array's row and TextoFila the displayed one.
    const int r = declaraciones_->FilaArreglo(fila);
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    // A freshly loaded row counts as unchanged, which leaves Aceptar and Cancelar disabled until
    // something is edited.
    d.Modificado = false;
    d.CSCD = TextoFila(0).toInt();
    d.Ejercicio = lista(1, r).CInt();
    d.Periodo = static_cast<std::int16_t>(lista(2, r).CDbl());
    // The account is stored as one text; this splits it into the parts that MostrarDeclaracion
    // puts in the boxes.
    d.RepartirCuenta(QString::fromStdString(lista(4, r).CStr()));
    gListaDeclaraciones().NumMaq = lista(5, r).CInt();
    const QString movimiento = GeneralQV::IndiceTipoMovimiento(QString::fromStdString(lista(3, r).CStr()));
    // An M gives 2. A code that the map does not list gives an empty text, and TipoMov then keeps
    // its previous value.
    if (!movimiento.isEmpty()) d.TipoMov = movimiento.toInt();
    // eventFilter compares this key with the current row to tell whether a key release has moved
    // to another declaration.
    gListaDeclaraciones().SelCSCI = d.CSCD;
    // The call takes no argument and depends on shared state to know the declaration, so it comes
    // after the keys are set.
    gMaquinas_73K().RellenarMaquinas_73K();
    bActivo_ = false;
    MostrarDeclaracion();
    bActivo_ = true;
    // Comes after the boxes are filled, because the choice of frame reads the exercise from its
    // box.
    MostrarMarcoCuenta();
}

// A value outside 0 to 2 changes none of the buttons.
void frmQVListaDeclaraciones_73K::MarcarMovimiento(int tipo) {
    if (tipo == kAlta) optA_->setChecked(true);
    if (tipo == kBaja) optB_->setChecked(true);
    if (tipo == kModificacion) optC_->setChecked(true);
}

// The opposite way to Enlazar: from the global declaration to the boxes. It fills only the set of
// account boxes that belongs to the exercise; the choice of the visible frame is left to
// MostrarMarco.
void frmQVListaDeclaraciones_73K::MostrarDeclaracion() {
    const cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    using GeneralQV::MostrarTexto;
    MarcarMovimiento(d.TipoMov);
    // An exercise of 0, as BorrarEjercicio leaves it, is shown as a blank box.
    MostrarTexto(txtEjercicio_, GeneralQV::TextoNumeroOBlanco(d.Ejercicio));
    txtPeriodo_->setText(GeneralQV::DameStringPeriodo(d.Periodo));
    if (cQVDeclaraciones_73K::CuentaDeVeinteDigitos(d.Ejercicio)) {
        MostrarTexto(txtEntidad_, d.EntidadCC);
        MostrarTexto(txtOficina_, d.OficinaCC);
        MostrarTexto(txtDC_, d.DigControlCC);
        MostrarTexto(txtNoCC_, d.NumeroCC);
    } else {
        // The IBAN in its groups of four. The parts split it as stored (two
        // control digits, ten of the number) or as the boxes grouped it when
        // they were stored (four and eight): boxes that already hold this
        // account keep it as typed.
        const QString iban = d.PaisDCCC + d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC;
        QString mostrada;
        for (const QLineEdit* caja : txtIban_) mostrada += caja->text();
        if (mostrada.toUpper() != iban.toUpper())
            for (int i = 0; i < 6; ++i) MostrarTexto(txtIban_[i], iban.mid(4 * i, 4));
    }
    // Has to come last, since the state of the machine buttons is read from the option checked
    // above.
    PresentaBotones();
}

// Turns the panel to new mode and resets the shared state that the previous declaration left:
// keys, account and machines. The mode is set first because MostrarDeclaracion ends in
// PresentaBotones, which unlocks the exercise and the quarter for a new declaration.
void frmQVListaDeclaraciones_73K::NuevaDeclaracion() {
    bNueva_ = true;
    optA_->setChecked(true);
    // Works out an exercise and a quarter from the declarations already listed and leaves them in
    // gNuevaDec, where the lines below pick them up.
    gNuevaDec().Sugerencia(gListaDeclaraciones().BufferDeclaraciones_73K);
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.TipoMov = kAlta;
    d.Periodo = gNuevaDec().Periodo;
    d.Ejercicio = gNuevaDec().Ejercicio;
    MostrarMarco(cQVDeclaraciones_73K::CuentaDeVeinteDigitos(d.Ejercicio));
    // Both keys at 0 mark a declaration that is not stored yet; optA_Click relies on this to skip
    // its question.
    gListaDeclaraciones().SelCSCI = 0;
    d.CSCD = 0;
    for (QString* parte : {&d.CTADOM, &d.PaisDCCC, &d.EntidadCC, &d.OficinaCC, &d.DigControlCC, &d.NumeroCC})
        parte->clear();
    // Both sets of boxes are emptied, because MostrarDeclaracion writes only one of them. The
    // hidden set is bound as well, so an old account left there could come back with the next
    // Enlazar.
    for (QLineEdit* caja : {txtEntidad_, txtOficina_, txtDC_, txtNoCC_}) caja->clear();
    for (QLineEdit* caja : txtIban_) caja->clear();
    // Null is not an array, so cmdAceptar_Click sees a declaration without machines.
    gMaquinas_73K().BufferMaquinas_73K = Comun::Variant::Null();
    MostrarDeclaracion();
}

// Chooses by movement between saving here and going to the machine list. An addition with 3
// machines is saved with their marks blanked, and one with none opens the machine list unsaved. A
// withdrawal deletes its machines. A modification keeps them, unless ComprobarBlancos returns
// something, in which case the machine list opens instead.
void frmQVListaDeclaraciones_73K::GuardarCambiosDeclaracion() {
    const std::int32_t movimiento = gDeclaraciones_73K().TipoMov;
    // The machines change with the declaration, in the same step: an addition
    // blanks their marks, a withdrawal takes them away.
    Comun::MaquinasGuardadas73K maquinas = Comun::kMaquinasQuedan;
    if (movimiento == kAlta) {
        if (Fila() < 0 || TextoFila(5).toInt() <= 0) {
            AbrirMaquinas();
            return;
        }
        maquinas = Comun::kMaquinasSinMarca;
    } else if (movimiento == kBaja) {
        maquinas = Comun::kMaquinasBorradas;
    } else if (movimiento == kModificacion && !gMaquinas_73K().ComprobarBlancos().EsEmpty()) {
        AbrirMaquinas();
        return;
    }
    GuardarDeclaracion(maquinas);
}

void frmQVListaDeclaraciones_73K::GuardarNuevaDeclaracion() {
    if (gDeclaraciones_73K().TipoMov == kAlta) {
        // An addition is stored with its first machine, in the machine list.
        AbrirMaquinas();
        return;
    }
    // A new withdrawal or modification is stored on its own; the default argument leaves the
    // machines alone.
    GuardarDeclaracion();
}

// The lambda writes the new key into clave. If Hecho returns false the key is not used, because
// the list has then been refreshed or the window unloaded.
void frmQVListaDeclaraciones_73K::GuardarDeclaracion(Comun::MaquinasGuardadas73K maquinas) {
    bNueva_ = false;
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.Modificado = false;
    // No machine list is handed over: blanking or deleting applies to the stored machines as a
    // whole, as the second argument says.
    Comun::Variant ninguna;
    std::int32_t clave = 0;
    if (!Hecho(RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado, [&] {
            clave = maquinas == Comun::kMaquinasQuedan ? d.GuardarDeclaracion_73K()
                                                       : d.GuardarConMaquinas_73K(ninguna, maquinas);
        })))
        return;
    // Set before the list is filled again, so that RellenarListaDeclaraciones selects the
    // declaration just stored and not simply the latest.
    gListaDeclaraciones().SelCSCI = clave;
    gListaDeclaraciones().RellenarDeclaraciones_73K(0, 0);
    RellenarListaDeclaraciones();
}

// Tests the quarter highlighted in the picker, not the one in the box, against the exercise in the
// global declaration. With nothing highlighted it tests 0. On refusal it shows the message itself,
// so the caller only has to leave the box unchanged.
bool frmQVListaDeclaraciones_73K::ComprobarPeriodo() {
    const QTreeWidgetItem* elegido = lsvPeriodos_->currentItem();
    const std::int16_t periodo = elegido ? GeneralQV::ObtenerPeriodo(elegido->text(0)).toShort() : 0;
    if (cQVNuevaDec::PeriodoFueraDeLimite(gDeclaraciones_73K().Ejercicio, periodo)) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoPeriodoPosterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
        return false;
    }
    return true;
}

// Reads the box and not the global field; a text that is no number, or an empty box, counts as
// year 0.
void frmQVListaDeclaraciones_73K::MostrarMarcoCuenta() {
    MostrarMarco(cQVDeclaraciones_73K::CuentaDeVeinteDigitos(txtEjercicio_->text().toShort()));
}

// Exactly one of the two frames is shown, so they cannot both be filled in by hand.
void frmQVListaDeclaraciones_73K::MostrarMarco(bool cuenta20) {
    fraCC2014_->setVisible(cuenta20);
    fraIBAN_->setVisible(!cuenta20);
}

void frmQVListaDeclaraciones_73K::BorrarEjercicio() {
    txtEjercicio_->setFocus();
    // Clearing the box sets off the change handler again, which returns at once because the text
    // no longer has four characters.
    txtEjercicio_->clear();
    gDeclaraciones_73K().Ejercicio = 0;
}

void frmQVListaDeclaraciones_73K::txtEjercicio_Change() {
    // The year is judged only when it is complete: 202 is let through, 2024 is compared. Both
    // limits belong to the accepted range, since only a year above the maximum or below the
    // minimum is cleared.
    if (txtEjercicio_->text().size() != 4) return;
    const int anio = txtEjercicio_->text().toInt();
    if (anio > GeneralQV::EjercicioMaximo) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioPosterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
        BorrarEjercicio();
    } else if (anio < GeneralQV::EjercicioMinimo) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioAnterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
        BorrarEjercicio();
    }
}

void frmQVListaDeclaraciones_73K::AbrirPeriodos() {
    // The button's state stands for the quarter as a whole: in list mode it is disabled, and a
    // click on the text must not open the picker either.
    if (!picPeriodo_->isEnabled()) return;
    GeneralQV::DesplegarPeriodos(this, lsvPeriodos_, txtPeriodo_);
}

void frmQVListaDeclaraciones_73K::ElegirPeriodo() {
    const QTreeWidgetItem* elegido = lsvPeriodos_->currentItem();
    // The tests are ordered so that the limit is checked, and its message shown, only when the
    // choice differs from the quarter in the box.
    if (elegido && elegido->text(0) != txtPeriodo_->text() && ComprobarPeriodo()) {
        txtPeriodo_->setText(elegido->text(0));
        Enlazar();
    }
    CerrarPeriodos();
    // Shows the quarter from the global declaration again, so a refused choice leaves the former
    // one in the box. The picker is closed first, whatever the outcome.
    MostrarDeclaracion();
}

// The list is hidden and not destroyed, so the next opening uses the same widget and its
// connections.
void frmQVListaDeclaraciones_73K::CerrarPeriodos() { lsvPeriodos_->setVisible(false); }
