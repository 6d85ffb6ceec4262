/*
 * Edits the open declaration and settles what becomes of it when the window closes. The
 * constructor builds the controls, whose Tag holds a field code, and ties them to the binder;
 * saving then writes the shared record, not the controls. Form_Load fills captions and data before
 * it checks the places, because that check compares the box with the record. Accepting validates
 * and saves; cancelling and closing from outside both go through Cancelar, which saves or
 * withdraws a new declaration. All of them lead back to the list unless the declarant is gone.
 */
#include "frmQVDeclaraciones.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declaraciones/campos_declaracion.h"
#include "Cliente/declaraciones/frmQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Cliente/shell/formularios/seleccion_texto.h"
#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/ganchos.h"
#include "Externos/digibox/digibox.h"

namespace {

constexpr const char* kVentana = "frmQVDeclaraciones";
constexpr int kTitulo = 103;
constexpr int kTextoFechaErronea = 168;
constexpr int kTituloFechaErronea = 169;

const QString kFondoNombre = QStringLiteral("background-color: #FFFFC0;");  // light yellow

}  // namespace

frmQVDeclaraciones::frmQVDeclaraciones() : VentanaTarea(kVentana) {
    using GeneralQV::CrearEtiqueta;
    auto* principal = new QVBoxLayout(this);

    // Declarant and declaration header.
    auto* cabecera = new QGridLayout;
    cabecera->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    cabecera->addWidget(GeneralQV::CrearTitulo(this, "lblDatosDcion", {}, 2), 0, 0, 1, 4);
    const char* titulos[] = {"lblDte", "lblNIF", "lblEmpOpe", "lblEjer", "lblPeri", "lblNumPer"};
    const char* valores[] = {"lblNomDte", "lblNIFDte", "lblEmpOpeDte", "lblEjercicio", "lblPeriodo", "lblNumPerDat"};
    // Six pairs of title and value in two blocks of three rows: i = 4 gives row 1 + 4 % 3 = 2 and
    // column 2, so lblPeri stands there with its value in column 3.
    for (int i = 0; i < 6; ++i) {
        const int fila = 1 + i % 3, columna = i < 3 ? 0 : 2;
        cabecera->addWidget(CrearEtiqueta(this, titulos[i]), fila, columna);
        QLabel* valor = GeneralQV::CrearTitulo(this, valores[i]);
        // Lets the user select and copy the value, which cannot be edited here.
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        cabecera->addWidget(valor, fila, columna + 1);
    }
    cabecera->setColumnStretch(1, 1);
    cabecera->setColumnStretch(3, 1);
    principal->addLayout(cabecera);

    // The machine: the tab order is the order of creation.
    auto* fraMaqIde = GeneralQV::CrearControl<QGroupBox>(this, "fraMaqIde");
    auto* ide = new QGridLayout(fraMaqIde);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblNumReg"), 0, 0);
    ide->addWidget(CajaTexto("txtNumReg", "NUMREG", 8, false), 0, 1);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblNomMod"), 0, 2);
    ide->addWidget(CajaTexto("txtNomMod", "NOMMOD", 20, false), 0, 3);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblSerie"), 1, 0);
    ide->addWidget(CajaTexto("txtSerie", "SERIE", 12, false), 1, 1);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblPuestos"), 1, 2);
    cnuPuestos_ = GeneralQV::CrearControl<Digibox>(this, "cnuPuestos");
    // This box is not made by CajaTexto, so it gets its field code here; the code must match the
    // one that the declaration's assignment compares.
    cnuPuestos_->setProperty("Tag", QStringLiteral("PUESTOS"));
    ide->addWidget(cnuPuestos_, 1, 3);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblFecPer"), 2, 0, 1, 2);
    txtFecPer_ = CajaTexto("txtFecPer", "FECPER", 10, false);
    ide->addWidget(txtFecPer_, 2, 2);
    ide->addWidget(CrearEtiqueta(fraMaqIde, "lblFecha"), 2, 3);
    principal->addWidget(fraMaqIde);
    // These handlers work as a pair: entering the box notes its value in dblValorIni_, and leaving
    // it makes ComprobarPuestos compare against that value.
    connect(cnuPuestos_, &Digibox::ObtieneFoco, this,
            Orden("cnuPuestos_GotFocus", &frmQVDeclaraciones::cnuPuestos_GotFocus));
    connect(cnuPuestos_, &Digibox::Pulsado, this, [this] { GeneralQV::SeleccionarTexto(cnuPuestos_); });
    connect(cnuPuestos_, &Digibox::PierdeFoco, this,
            Orden("cnuPuestos_LostFocus", &frmQVDeclaraciones::ComprobarPuestos));

    // The premises.
    auto* fraMaqIns = GeneralQV::CrearControl<QGroupBox>(this, "fraMaqIns");
    auto* ins = new QGridLayout(fraMaqIns);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblINIF"), 0, 0);
    ins->addWidget(CajaTexto("txtINIF", "INIF", 9, false), 0, 1);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblTitular"), 1, 0);
    ins->addWidget(CajaTexto("txtINombre", "INOMBRE", 40, false), 1, 1, 1, 3);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblINomLoc"), 2, 0);
    ins->addWidget(CajaTexto("txtINomLoc", "INOMLOC", 40, false), 2, 1, 1, 3);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblIdirLoc"), 3, 0);
    ins->addWidget(CajaTexto("txtIDirLoc", "IDIRLOC", 40, false), 3, 1);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblINumLoc"), 3, 2);
    txtINumLoc_ = CajaTexto("txtINumLoc", "INUMLOC", 5, true);
    ins->addWidget(txtINumLoc_, 3, 3);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblINomMun"), 4, 0);
    ins->addWidget(CajaTexto("txtINomMun", "INOMMUN", 25, false), 4, 1, 1, 3);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblINomPro"), 5, 0);
    ins->addWidget(CajaTexto("txtINomPro", "INOMPRO", 15, false), 5, 1);
    ins->addWidget(CrearEtiqueta(fraMaqIns, "lblICodPos"), 5, 2);
    txtICodPos_ = CajaTexto("txtICodPos", "ICODPOS", 5, true);
    ins->addWidget(txtICodPos_, 5, 3);
    ins->setColumnStretch(1, 1);
    principal->addWidget(fraMaqIns);

    // The settlement, shown only.
    auto* fraMaqLiq = GeneralQV::CrearControl<QGroupBox>(this, "fraMaqLiq");
    auto* liq = new QGridLayout(fraMaqLiq);
    const char* etiquetas[] = {"lblTAnual", "lblRAnual", "lblCuota", "lblRecargo", "lblTotalIng"};
    QLineEdit** importes[] = {&txtTAnual_, &txtRAnual_, &txtCuota_, &txtRecargo_, &txtTotalIng_};
    const char* cajas[] = {"txtTAnual", "txtRAnual", "txtCuota", "txtRecargo", "txtTotalIng"};
    // The two annual amounts go on the left and the other three on the right: i = 1 gives row 1,
    // column 0, and i = 4 gives row 2, column 2. The array holds the addresses of the members, so
    // each pointer is set as its box is created.
    for (int i = 0; i < 5; ++i) {
        const int fila = i < 2 ? i : i - 2, columna = i < 2 ? 0 : 2;
        liq->addWidget(CrearEtiqueta(fraMaqLiq, etiquetas[i]), fila, columna);
        *importes[i] = CajaImporte(cajas[i]);
        liq->addWidget(*importes[i], fila, columna + 1);
    }
    principal->addWidget(fraMaqLiq);

    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", {});
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", {});
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    principal->addLayout(botones);
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVDeclaraciones::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVDeclaraciones::cmdCancelar_Click);
    // Comes last, when every control with a Tag already exists.
    GeneralQV::EnlazarAlCambiar(GeneralQV::EntidadDeclaracion073, this);
}

// The Tag is what links the box to a field of the record, so a wrong code would send the text
// elsewhere. The length limit and the keyboard filter act while the user types; the permit date
// gets its own check in cmdAceptar_Click.
QLineEdit* frmQVDeclaraciones::CajaTexto(const char* nombre, const char* campo, int longitud, bool soloCifras) {
    auto* caja = GeneralQV::CrearControl<QLineEdit>(this, nombre);
    caja->setProperty("Tag", QLatin1String(campo));
    caja->setMaxLength(longitud);
    GeneralQV::FiltroTeclado::Instalar(caja, soloCifras ? GeneralQV::ReglaNaturales()
                                                        : GeneralQV::ReglaCaracterAceptable());
    // Brings the events of the box to eventFilter, which selects its text when it gets the focus.
    caja->installEventFilter(this);
    return caja;
}

// An amount box has no Tag and is disabled: the user can neither type in it nor reach it with the
// tab key. Its text comes from the record through MostrarImportes.
QLineEdit* frmQVDeclaraciones::CajaImporte(const char* nombre) {
    auto* caja = GeneralQV::CrearControl<QLineEdit>(this, nombre);
    caja->setEnabled(false);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setStyleSheet(kFondoNombre);
    return caja;
}

void frmQVDeclaraciones::Mostrar() {
    VentanaTarea::Mostrar([] { return new frmQVDeclaraciones; }, "frmQVDeclaraciones.Form_Load\n");
}

void frmQVDeclaraciones::Form_Load() {
    AnadirCaptions();
    MostrarDatos();
    // Only a change of places recomputes: the stored amounts are what was
    // saved and printed, whatever the rates say today.
    dblValorIni_ = gDeclaraciones().PUESTOS;
    // With 3 places stored, the box and dblValorIni_ are both 3 and the amounts stay. A stored 0
    // makes the box show 1.
    ComprobarPuestos();
}

// The first box in the tab order; getting the focus also selects its text through eventFilter.
void frmQVDeclaraciones::Form_Activate() { findChild<QLineEdit*>(QStringLiteral("txtNumReg"))->setFocus(); }

void frmQVDeclaraciones::AnadirCaptions() {
    const cQVDeclaraciones& d = gDeclaraciones();
    setWindowTitle(GeneralQV::CargarTextoConDosPuntos(kTitulo));
    // Finds controls by the names given in the constructor, so a name changed there must be
    // changed here too. Setting the "text" property serves any control that has one, whatever its
    // class.
    auto texto = [this](const char* nombre, const QString& valor) {
        findChild<QWidget*>(QLatin1String(nombre))->setProperty("text", valor);
    };
    texto("lblDatosDcion", GeneralQV::CargarTexto(kTitulo));
    texto("lblDte", GeneralQV::CargarTextoConDosPuntos(2));
    texto("lblNomDte", gDeclarante().Nombre);
    texto("lblNIF", GeneralQV::CargarTextoConDosPuntos(59));
    texto("lblNIFDte", gDeclarante().NIF);
    texto("lblEmpOpe", GeneralQV::CargarTextoConDosPuntos(162));
    texto("lblEmpOpeDte", QStringLiteral("O") + gDeclarante().EmpOpe);
    texto("lblEjer", GeneralQV::CargarTextoConDosPuntos(37));
    texto("lblEjercicio", QString::number(d.Ejercicio));
    texto("lblPeri", GeneralQV::CargarTextoConDosPuntos(38));
    texto("lblPeriodo", GeneralQV::DameStringPeriodo(d.Periodo));
    texto("lblNumPer", GeneralQV::CargarTextoConDosPuntos(158));
    texto("lblNumPerDat", d.NUMPER);
    findChild<QGroupBox*>(QStringLiteral("fraMaqIde"))->setTitle(GeneralQV::CargarTextoConDosPuntos(8));
    findChild<QGroupBox*>(QStringLiteral("fraMaqIns"))->setTitle(GeneralQV::CargarTextoConDosPuntos(9));
    findChild<QGroupBox*>(QStringLiteral("fraMaqLiq"))->setTitle(GeneralQV::CargarTextoConDosPuntos(10));
    const std::pair<const char*, int> etiquetas[] = {
        {"lblNumReg", 163},  {"lblNomMod", 177},  {"lblSerie", 185},   {"lblFecPer", 178},  {"lblINIF", 179},
        {"lblTitular", 19},  {"lblINomLoc", 80},  {"lblIdirLoc", 62},  {"lblINumLoc", 63},  {"lblINomMun", 72},
        {"lblINomPro", 70},  {"lblICodPos", 68},  {"lblTAnual", 180},  {"lblRAnual", 182},  {"lblCuota", 181},
        {"lblRecargo", 183}, {"lblTotalIng", 184}};
    for (const auto& [nombre, id] : etiquetas) texto(nombre, GeneralQV::CargarTextoConDosPuntos(id));
    // These two stay out of the loop because their captions are loaded without the colon.
    texto("lblPuestos", GeneralQV::CargarTexto(286));
    texto("lblFecha", GeneralQV::CargarTexto(170));
    cmdAceptar_->setText(GeneralQV::CargarTexto(28));
    cmdCancelar_->setText(GeneralQV::CargarTexto(29));
}

void frmQVDeclaraciones::MostrarDatos() {
    const cQVDeclaraciones& d = gDeclaraciones();
    auto texto = [this](const char* nombre, const QString& valor) {
        GeneralQV::MostrarTexto(findChild<QLineEdit*>(QLatin1String(nombre)), valor);
    };
    texto("txtNumReg", d.NUMREG);
    texto("txtNomMod", d.NOMMOD);
    texto("txtSerie", d.SERIE);
    cnuPuestos_->setProperty("Alineacion", 0);
    cnuPuestos_->setProperty("Valor", QString::number(d.PUESTOS));
    // Both values start from the record, so the box opens with no difference between what it shows
    // and what is saved.
    cnuPuestos_->setProperty("ValorGuardado", QString::number(d.PUESTOS));
    MostrarImportes();
    // The record keeps the date as a number; the box shows it as text, which cmdAceptar_Click
    // checks again.
    texto("txtFecPer", gFecha().LongToString(d.FECPER));
    texto("txtINIF", d.INIF);
    texto("txtINombre", d.INOMBRE);
    texto("txtIDirLoc", d.IDIRLOC);
    texto("txtINomMun", d.INOMMUN);
    texto("txtINomPro", d.INOMPRO);
    texto("txtINomLoc", d.INOMLOC);
    texto("txtINumLoc", GeneralQV::TextoNumeroOBlanco(d.INUMLOC));
    texto("txtICodPos", GeneralQV::TextoNumeroOBlanco(d.ICODPOS));
}

// Every amount as an amount, a zero too: the same declaration shows its
// amounts the same way however it came to them.
void frmQVDeclaraciones::MostrarImportes() {
    const cQVDeclaraciones& d = gDeclaraciones();
    txtTAnual_->setText(GeneralQV::TextoImporte(d.Tanual));
    txtCuota_->setText(GeneralQV::TextoImporte(d.Cuota));
    txtRAnual_->setText(GeneralQV::TextoImporte(d.Ranual));
    txtRecargo_->setText(GeneralQV::TextoImporte(d.Recargo));
    txtTotalIng_->setText(GeneralQV::TextoImporte(d.TotalIng));
}

void frmQVDeclaraciones::cnuPuestos_GotFocus() {
    const QString valor = cnuPuestos_->Texto();
    // An empty box is noted as 0, while ComprobarPuestos compares an empty box as 1. Entering and
    // leaving it empty therefore counts as a change, and the amounts become those of one place.
    dblValorIni_ = valor.isEmpty() ? 0 : valor.toDouble();
    GeneralQV::SeleccionarTexto(cnuPuestos_);
}

// Recomputes the amounts when the places differ from the value noted on entry, then turns an empty
// box or a 0 into 1. It runs on loading and each time the box loses the focus.
void frmQVDeclaraciones::ComprobarPuestos() {
    try {
        cQVDeclaraciones& d = gDeclaraciones();
        const QString valor = cnuPuestos_->Texto();
        const double puestos = valor.isEmpty() ? 0 : valor.toDouble();
        // An empty box is compared as 1, the value it is about to receive. Emptied after a 3, 1
        // differs from 3 and the amounts of one place are applied; emptied after a 1, nothing is
        // recomputed.
        if ((valor.isEmpty() ? 1 : puestos) != dblValorIni_) {
            if (puestos > 1) {
                // The places are taken with their amounts, or not at all.
                const auto numero = static_cast<std::int16_t>(puestos);
                d.AplicarPuestos(numero);
                d.PUESTOS = numero;
            } else {
                // Empty, 0 and 1 are all settled as one place. PUESTOS is not assigned on this
                // branch.
                d.AplicarPuestos(1);
            }
            MostrarImportes();
        }
        if (puestos == 0) {
            cnuPuestos_->PonerTexto(QStringLiteral("1"));
            // Called after the text has been replaced, so the binder checks the 1 and not the
            // empty box.
            GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion073, this);
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVDeclaraciones.ComprobarPuestos\n");
    }
}

bool frmQVDeclaraciones::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) GeneralQV::SeleccionarTexto(caja);
    }
    // The event goes on to the base class in every case; selecting the text does not consume it.
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVDeclaraciones::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclaraciones.cmdAceptar_Click", [this] {
        // Looks at the text in the box, whereas ValidarDatos looks at the number in the record. It
        // runs before the test for changes, so a wrong date keeps the window open even when there
        // is nothing to save.
        if (!gFecha().EsFecha(txtFecPer_->text(), {}, 0)) {
            GeneralQV::AvisoPlataforma(this, GeneralQV::CargarTexto(kTextoFechaErronea),
                                       GeneralQV::CargarTexto(kTituloFechaErronea), QMessageBox::Warning);
            return;
        }
        cQVDeclaraciones& d = gDeclaraciones();
        // An existing declaration without changes is neither validated nor written; the window
        // just goes back to the list.
        if (d.Modo == 2 || d.Modificado) {
            // The faults have been shown in the error list, and the window stays open for the user
            // to correct them.
            if (!d.ValidarDatos(true)) return;
            // Created after the validation, so the error list does not come up under a busy
            // pointer; it lasts until the end of this block.
            Comun::Ganchos::PunteroOcupado ocupado;
            // Without its declarant there is no list to go back to, so the window is just
            // unloaded. An exception from the save skips VolverALista too, and the window stays
            // open.
            if (Guardar() == RegistrosBorrados::Desenlace::SinDeclarante) {
                Descargar();
                return;
            }
        }
        VolverALista();
    });
}

void frmQVDeclaraciones::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVDeclaraciones.cmdCancelar_Click", [this] {
        // A new declaration is saved or withdrawn before the list is opened, so the list comes up
        // after the change and not before it.
        if (Cancelar() == RegistrosBorrados::Desenlace::SinDeclarante) {
            Descargar();
            return;
        }
        VolverALista();
    });
}

// The value that GuardarDeclaracion returns is dropped: the callers need just the outcome from
// Vigilar, to know whether the declarant still exists.
RegistrosBorrados::Desenlace frmQVDeclaraciones::Guardar() {
    return RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado,
                                      [] { gDeclaraciones().GuardarDeclaracion(); });
}

RegistrosBorrados::Desenlace frmQVDeclaraciones::Cancelar() {
    cQVDeclaraciones& d = gDeclaraciones();
    // An existing declaration already has both rows, so cancelling writes nothing and the stored
    // record stays as it was.
    if (d.Modo != 2) return RegistrosBorrados::Desenlace::Hecho;
    // A new declaration is never left as a relation row without its detail
    // row: kept when it is complete enough, withdrawn otherwise.
    Comun::Ganchos::PunteroOcupado ocupado;
    // Validated with the error list hidden, since the result just chooses between keeping and
    // withdrawing. A new declaration with its permit date still at 0 has a fault and goes on to be
    // deleted.
    if (d.ValidarDatos(false)) return Guardar();
    gListaDeclaraciones().EliminarDeclaracion(d.CSCI);
    // A withdrawal counts as done, so the callers go back to the list as they do after a save.
    return RegistrosBorrados::Desenlace::Hecho;
}

void frmQVDeclaraciones::MostrarLista() {
    // Set before the list is shown, so that it can open on this declaration.
    gListaDeclaraciones().SelCSCI = gDeclaraciones().CSCI;
    frmQVListaDeclaraciones::Mostrar();
}

void frmQVDeclaraciones::VolverALista() {
    // The list reads the shared record, not this window. Unloading comes last, so no member is
    // used after it.
    MostrarLista();
    Descargar();
}

// Closing from outside counts as cancelling: a new declaration is saved or withdrawn here too. The
// answer is true whatever the outcome, and unloading the window is left to the caller.
bool frmQVDeclaraciones::CerrarDesdeFuera() {
    // Without its declarant, the declarant chooser has taken over.
    if (Cancelar() != RegistrosBorrados::Desenlace::SinDeclarante) MostrarLista();
    return true;
}
