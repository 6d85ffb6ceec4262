/*
 * Builds the editor of one census record and carries it from gCenso to the screen and back to the
 * server. The constructor creates the boxes from the tables below, and Form_Load puts in the
 * captions and the values that gCenso already holds. Changes in the boxes reach gCenso through the
 * field binder, not through this window's own code. Accepting checks the date, then validates and
 * saves if something was modified. Accepting and cancelling lead back to the census list, except
 * when a save finds no declarant, which just closes the window.
 */
#include "frmQVCenso.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/cabecera_declarante.h"
#include "Cliente/censo/campos_censo.h"
#include "Cliente/censo/frmQVListaCenso.h"
#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/boton_imagen.h"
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
#include "Comun/ganchos.h"
#include "Externos/digibox/digibox.h"

namespace {

constexpr const char* kVentana = "frmQVCenso";
constexpr int kTitulo = 32;
constexpr int kFechaIncorrecta = 168;
constexpr int kTituloFecha = 169;

// Which keys a box takes; CrearCaja turns each value into its keyboard rule, so a new value needs
// a case there.
enum class Filtro { Texto, Permiso, Digitos };

// One box of the record: its name, field code, length, key filter and label.
struct Caja {
    const char* nombre;
    const char* campo;
    int largo;
    Filtro filtro;
    const char* etiqueta;
    int texto;
};

// The constructor places these entries by index, so a change of order moves the boxes in the
// window. The last number of each entry is the caption's string, read by AnadirCaptions.
constexpr Caja kIdentificacion[] = {
    {"txtNumPer", "NumPer", 6, Filtro::Permiso, "lblNumPer", 158},
    {"txtNumReg", "NUMREG", 8, Filtro::Texto, "lblNumReg", 163},
    {"txtNomMod", "NOMMOD", 20, Filtro::Texto, "lblNomMod", 177},
    {"txtSerie", "SERIE", 12, Filtro::Texto, "lblSerie", 185},
};
constexpr Caja kFecha = {"txtFecPer", "FECPER", 10, Filtro::Texto, "lblFecPer", 178};
constexpr Caja kInstalacion[] = {
    {"txtINIF", "INIF", 9, Filtro::Texto, "lblINIF", 179},
    {"txtINombre", "INOMBRE", 40, Filtro::Texto, "lblTitular", 19},
    {"txtINomLoc", "INOMLOC", 40, Filtro::Texto, "lblINomLoc", 80},
    {"txtIDirLoc", "IDIRLOC", 40, Filtro::Texto, "lblIdirLoc", 62},
    {"txtINumLoc", "INUMLOC", 5, Filtro::Digitos, "lblINumLoc", 63},
    {"txtINomMun", "INOMMUN", 25, Filtro::Texto, "lblINomMun", 72},
    {"txtINomPro", "INOMPRO", 15, Filtro::Texto, "lblINomPro", 70},
    {"txtICodPos", "ICODPOS", 5, Filtro::Digitos, "lblICodPos", 68},
};

QLineEdit* CrearCaja(QWidget* padre, const Caja& c) {
    auto* caja = GeneralQV::CrearControl<QLineEdit>(padre, c.nombre);
    // The field code travels with the box as its Tag, so the box can be tied to a field without a
    // variable of its own.
    caja->setProperty("Tag", QString::fromLatin1(c.campo));
    caja->setMaxLength(c.largo);
    switch (c.filtro) {
        case Filtro::Texto: GeneralQV::FiltroTeclado::Instalar(caja, GeneralQV::ReglaCaracterAceptable()); break;
        case Filtro::Permiso: GeneralQV::FiltroTeclado::Instalar(caja, GeneralQV::ReglaPermiso(0)); break;
        case Filtro::Digitos: GeneralQV::FiltroTeclado::Instalar(caja, GeneralQV::ReglaNaturales()); break;
    }
    return caja;
}

// Places the label and box of `c` at `fila`, in the left or right pair of columns.
QLineEdit* Colocar(QGroupBox* marco, QGridLayout* rejilla, const Caja& c, int fila, int par, int ancho = 1) {
    // Each pair takes two grid columns: pair 0 uses columns 0 and 1, pair 1 uses 2 and 3. Only the
    // box widens with `ancho`, so pair 1 with a width of 2 covers columns 3 and 4.
    rejilla->addWidget(GeneralQV::CrearEtiqueta(marco, c.etiqueta), fila, par * 2);
    QLineEdit* caja = CrearCaja(marco, c);
    rejilla->addWidget(caja, fila, par * 2 + 1, 1, ancho);
    return caja;
}

}  // namespace

frmQVCenso::frmQVCenso() : VentanaTarea(kVentana) {
    auto* columna = new QVBoxLayout(this);
    auto* zonaCabecera = new QWidget(this);
    // The header places its labels by coordinates and gives the layout no size to measure, so the
    // height is fixed here: 70 pixels of header plus 6 of margin.
    zonaCabecera->setFixedHeight(CabeceraDeclarante::kAlto + 6);
    cabecera_ = new CabeceraDeclarante(zonaCabecera,
                                       {"lblDatosDcion", "lblDte", "lblNomDte", "lblNIF", "lblNIFDte", "lblEmpOpe",
                                        "lblEmpOpeDte"},
                                       103, QPoint(0, 0));
    columna->addWidget(zonaCabecera);

    auto* fraMaqIde = GeneralQV::CrearControl<QGroupBox>(this, "fraMaqIde");
    auto* ide = new QGridLayout(fraMaqIde);
    Colocar(fraMaqIde, ide, kIdentificacion[0], 0, 0);
    Colocar(fraMaqIde, ide, kIdentificacion[1], 0, 1);
    Colocar(fraMaqIde, ide, kIdentificacion[2], 1, 0);
    Colocar(fraMaqIde, ide, kIdentificacion[3], 1, 1);
    ide->addWidget(GeneralQV::CrearEtiqueta(fraMaqIde, "lblPuestos"), 2, 0);
    cnuPuestos_ = GeneralQV::CrearControl<Digibox>(fraMaqIde, "cnuPuestos");
    cnuPuestos_->setProperty("Tag", QStringLiteral("NUMPUE"));
    // Two whole digits, as its saved setting "enteros" says.
    cnuPuestos_->setMaxLength(2);
    cnuPuestos_->setMaximumWidth(60);
    ide->addWidget(cnuPuestos_, 2, 1);
    txtFecPer_ = Colocar(fraMaqIde, ide, kFecha, 2, 1);
    // Column 4 lies just right of the date box, which as the box of pair 1 is in column 3.
    ide->addWidget(GeneralQV::CrearEtiqueta(fraMaqIde, "lblFecha"), 2, 4);
    columna->addWidget(fraMaqIde);

    auto* fraMaqIns = GeneralQV::CrearControl<QGroupBox>(this, "fraMaqIns");
    auto* ins = new QGridLayout(fraMaqIns);
    Colocar(fraMaqIns, ins, kInstalacion[0], 0, 0);
    Colocar(fraMaqIns, ins, kInstalacion[1], 0, 1, 2);
    // The widest box: it starts in column 1 and spans 4 columns, up to column 4, so nothing else
    // fits on this row.
    Colocar(fraMaqIns, ins, kInstalacion[2], 1, 0, 4);
    Colocar(fraMaqIns, ins, kInstalacion[3], 2, 0);
    Colocar(fraMaqIns, ins, kInstalacion[4], 2, 1, 2);
    Colocar(fraMaqIns, ins, kInstalacion[5], 3, 0);
    Colocar(fraMaqIns, ins, kInstalacion[6], 3, 1, 2);
    Colocar(fraMaqIns, ins, kInstalacion[7], 4, 0);
    ins->setColumnStretch(1, 1);
    ins->setColumnStretch(3, 1);
    columna->addWidget(fraMaqIns);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    // The text buttons are created first because each picture button below receives its text
    // button as an argument.
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());
    botones->addWidget(GeneralQV::CrearBotonImagen(this, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar_));
    botones->addWidget(cmdAceptar_);
    botones->addSpacing(12);
    botones->addWidget(GeneralQV::CrearBotonImagen(this, "picCancelar", QStyle::SP_DialogCancelButton, cmdCancelar_));
    botones->addWidget(cmdCancelar_);
    columna->addLayout(botones);

    connect(cmdAceptar_, &QPushButton::clicked, this, Orden("cmdAceptar_Click", &frmQVCenso::cmdAceptar_Click));
    connect(cmdCancelar_, &QPushButton::clicked, this, Orden("cmdCancelar_Click", &frmQVCenso::cmdCancelar_Click));
    connect(cnuPuestos_, &Digibox::PierdeFoco, this, Orden("cnuPuestos_LostFocus", &frmQVCenso::cnuPuestos_LostFocus));
    // Reaches only the boxes that exist at this moment, so a box added to the window has to be
    // created above this line to have its text selected on focus.
    for (QLineEdit* caja : findChildren<QLineEdit*>()) caja->installEventFilter(this);
    GeneralQV::EnlazarAlCambiar(GeneralQV::EntidadCenso, this);
}

// The header is a plain object and not a Qt child, so the window has to delete it. Its labels are
// not touched by that.
frmQVCenso::~frmQVCenso() { delete cabecera_; }

void frmQVCenso::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVCenso; }, "frmQVCenso.Mostrar\n"); }

void frmQVCenso::Form_Load() {
    AnadirCaptions();
    MostrarRegistro();
}

QSize frmQVCenso::Contenido() {
    // The window is first shrunk or grown to its layout; size() read before that would give the
    // old measure.
    adjustSize();
    return size();
}

void frmQVCenso::Form_Activate() { findChild<QLineEdit*>(QStringLiteral("txtNumPer"))->setFocus(); }

void frmQVCenso::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    using GeneralQV::CargarTextoConDosPuntos;
    setWindowTitle(CargarTexto(kTitulo));
    cabecera_->AnadirCaptions();
    findChild<QGroupBox*>(QStringLiteral("fraMaqIde"))->setTitle(CargarTextoConDosPuntos(8));
    findChild<QGroupBox*>(QStringLiteral("fraMaqIns"))->setTitle(CargarTextoConDosPuntos(9));
    auto etiqueta = [this](const char* nombre, const QString& texto) {
        // The label found is used without a test, so each name passed must belong to a label that
        // the constructor created.
        findChild<QLabel*>(QLatin1String(nombre))->setText(texto);
    };
    for (const Caja& c : kIdentificacion) etiqueta(c.etiqueta, CargarTextoConDosPuntos(c.texto));
    for (const Caja& c : kInstalacion) etiqueta(c.etiqueta, CargarTextoConDosPuntos(c.texto));
    etiqueta(kFecha.etiqueta, CargarTextoConDosPuntos(kFecha.texto));
    etiqueta("lblPuestos", CargarTexto(286));
    etiqueta("lblFecha", CargarTexto(170));
    cmdAceptar_->setText(CargarTexto(28));
    cmdCancelar_->setText(CargarTexto(29));
}

void frmQVCenso::MostrarRegistro() {
    // Reads gCenso and asks the server for nothing, so the record has to be prepared with
    // InicializarDatos before the window opens.
    const cQVCenso& c = gCenso();
    cnuPuestos_->setProperty("Valor", QStringLiteral("0"));
    GeneralQV::MostrarTexto(cnuPuestos_, QString::number(c.NUMPUE));
    cnuPuestos_->setProperty("ValorGuardado", QString::number(c.NUMPUE));
    const std::pair<const char*, QString> textos[] = {
        {"txtNumPer", c.NUMPER},   {"txtNumReg", c.NUMREG},   {"txtNomMod", c.NOMMOD},
        {"txtSerie", c.SERIE},     {"txtINIF", c.INIF},       {"txtINombre", c.INOMBRE},
        {"txtIDirLoc", c.IDIRLOC}, {"txtINomMun", c.INOMMUN}, {"txtINomPro", c.INOMPRO},
        {"txtINomLoc", c.INOMLOC}, {"txtINumLoc", GeneralQV::TextoNumeroOBlanco(c.INUMLOC)},
        {"txtICodPos", GeneralQV::TextoNumeroOBlanco(c.ICODPOS)},
        {"txtFecPer", gFecha().LongToString(c.FECPER)},
    };
    for (const auto& [nombre, texto] : textos) GeneralQV::MostrarTexto(findChild<QLineEdit*>(QLatin1String(nombre)), texto);
}

bool frmQVCenso::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        // The permit box is left out, so entering it does not select its text here, although
        // Form_Activate puts the focus there.
        if (caja && caja->objectName() != QLatin1String("txtNumPer")) GeneralQV::SeleccionarTexto(caja);
    }
    // The event is only watched: it goes on to the base class, and the box still receives its
    // focus.
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVCenso::cnuPuestos_LostFocus() {
    // toInt gives 0 for an empty or unreadable text as well, so a blank box and "0" both become 1,
    // while "12" is left alone.
    if (cnuPuestos_->text().toInt() != 0) return;
    cnuPuestos_->setProperty("Text", QStringLiteral("1"));
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadCenso, this);
}

void frmQVCenso::cmdAceptar_Click() {
    // The date is checked even when nothing was modified, and a wrong one keeps the window open
    // with nothing saved.
    if (!gFecha().EsFecha(txtFecPer_->text(), QString(), 0)) {
        GeneralQV::AvisoPlataforma(this, GeneralQV::CargarTexto(kFechaIncorrecta), GeneralQV::CargarTexto(kTituloFecha),
                                   QMessageBox::Warning);
        return;
    }
    // An unmodified record skips both validation and the server, and goes straight back to the
    // list.
    if (gCenso().Modificado) {
        if (!gCenso().ValidarDatos(true)) return;
        // Lives until the end of this block, so the busy pointer covers the save and is gone
        // before the list is shown.
        Comun::Ganchos::PunteroOcupado ocupado;
        // A record that went meanwhile is not saved: the user is told, and
        // the list then shows what is stored.
        if (RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado,
                                       [] { gCenso().GuardarRegCenso(); }) ==
            RegistrosBorrados::Desenlace::SinDeclarante) {
            // With no declarant left there is no census to list, so the window closes without
            // opening the list. The other outcomes go on to VolverALista.
            Descargar();
            return;
        }
    }
    VolverALista();
}

// Nothing is sent to the server. The edited values and the modified mark stay in gCenso until
// InicializarDatos prepares the next record.
void frmQVCenso::cmdCancelar_Click() { VolverALista(); }

void frmQVCenso::VolverALista() {
    // The list picks its row while it is being filled, so the permit has to be set before it is
    // shown.
    gCenso().SelNUMPER = gCenso().NUMPER;
    frmQVListaCenso::Mostrar();
    // Unloading comes last: if the list cannot be shown and raises, this line is not reached and
    // the editor stays open.
    Descargar();
}

// Does the same as VolverALista but does not unload the window itself; it only reports true to the
// caller.
bool frmQVCenso::CerrarDesdeFuera() {
    gCenso().SelNUMPER = gCenso().NUMPER;
    frmQVListaCenso::Mostrar();
    return true;
}
