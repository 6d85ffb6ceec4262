/*
 * Runs the import of declarants from one window: the user picks a file, the run fills five
 * counters, and the outcome and the error log's place are shown at the end. Form_Load writes the
 * captions and the starting state, and accepting leads to EjecutarImportacion, which passes the
 * path and the window to ImportacionQV::Import. The counts do not come back with the result but
 * through the shared gImportaciones(), so they must be read after the run. Once it has ended, the
 * accept and cancel buttons give way to a single continue button, which leaves by the same Salir
 * as cancel.
 */
#include "frmQVImpDeclarantes.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/eleccion_fichero.h"
#include "Cliente/intercambio/cQVImportaciones.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVImpDeclarantes";
// "The load errors could not be saved:", in place of "see the file:".
constexpr int kRegistroNoGuardado = 753;

// The counters' frame is this much higher than its first drawing, for its
// box to close under the fourth row: whatever lies below it moves down.
constexpr int kBajada = 120;

// The window, and its client area, in twips.
constexpr int kAnchoVentana = 6030;
constexpr int kAltoVentana = 4380 + kBajada;
// The width on which the bands and the progress bar are measured. It has to stay in step with
// kAnchoVentana, which also counts the window's frame.
constexpr int kAnchoInterior = 5940;
// The progress bar keeps the export window's room on either side, 10 pixels.
constexpr int kMargenBarra = 150;

using GeneralQV::ColocarTwips;

// A band filled with the button face's colour.
void Banda(QWidget* padre, int arriba, int alto) {
    // The parent owns the frame, so no pointer is kept. Each band is created before the controls
    // that lie on it, because Qt stacks later siblings on top; one made afterwards would cover
    // them.
    auto* banda = new QFrame(padre);
    ColocarTwips(banda, 0, arriba, kAnchoInterior, alto);
    // A child widget does not paint its own background by default, so without this the palette
    // role set next would have no visible effect.
    banda->setAutoFillBackground(true);
    banda->setBackgroundRole(QPalette::Button);
}

// A command button with its picture twin (twips).
QPushButton* Boton(QWidget* padre, const char* nombre, const char* imagen, QStyle::StandardPixmap icono, int izquierda,
                   int izquierdaImagen, int arribaImagen) {
    QPushButton* boton = GeneralQV::CrearBoton(padre, nombre, QString());
    // Unlike the pairs of the export window, the picture lies on the button: accept starts at 585
    // and its picture at 660. With kBajada the button's top is 3015 and the picture's 3090, 75
    // lower.
    ColocarTwips(boton, izquierda, 2895 + kBajada, 1920, 390);
    ColocarTwips(GeneralQV::CrearBotonImagen(padre, imagen, icono, boton), izquierdaImagen, arribaImagen + kBajada, 255,
                 240);
    return boton;
}

// This table and the next three are read with one index, which is also the element of
// vBufferImportados shown in that row. Index 1, for example, joins lblIncorrectos, lblNumInc, text
// 115, the row at 600 and the count of rejected lines. A change of order in one must be made in
// all of them and agree with the buffer.
constexpr const char* kNombres[] = {"lblImportados", "lblIncorrectos", "lblSustituidos", "lblDecIgn", "lblTotal"};
constexpr const char* kCuentas[] = {"lblNumImp", "lblNumInc", "lblNumSus", "lblNumIgn", "lblNumTot"};
constexpr int kTextosNombres[] = {114, 115, 116, 202, 117};
// Four rows in the box, the total under it.
constexpr int kFilas[] = {360, 600, 840, 1080, 1395};

}  // namespace

frmQVImpDeclarantes::frmQVImpDeclarantes() : VentanaTarea(kVentana) {
    Banda(this, 0, 390);
    cmdModificar_ = GeneralQV::CrearBoton(this, "cmdModificar", QString());
    ColocarTwips(cmdModificar_, 105, 30, 330, 330);
    cmdModificar_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ColocarTwips(GeneralQV::CrearTitulo(this, "lblTituloFichero", QStringLiteral("Fichero"), 2), 480, 60, 975, 285);
    chkAutomatico_ = GeneralQV::CrearControl<QCheckBox>(this, "chkAutomatico");
    ColocarTwips(chkAutomatico_, 4050, 60, 1800, 300);
    Banda(this, 375, 540);
    lblFichero_ = GeneralQV::CrearEtiqueta(this, "lblFichero");
    ColocarTwips(lblFichero_, 120, 435, 5670, 465);
    lblFichero_->setWordWrap(true);

    auto* marco = GeneralQV::CrearControl<QFrame>(this, "fraDeclarantes");
    // The frame starts where the second band ends, 375 + 540 = 915, and is 1695 high, so it closes
    // at 2610, just above the progress bar at 2640.
    ColocarTwips(marco, 1515, 915, 2910, 1575 + kBajada);
    marco->setFrameShape(QFrame::StyledPanel);
    fraDeclarantes_ = marco;
    lblDeclarantes_ = GeneralQV::CrearTitulo(marco, "lblDeclarantes");
    ColocarTwips(lblDeclarantes_, 345, 90, 2130, 255);
    lblDeclarantes_->setAlignment(Qt::AlignCenter);
    auto* caja = new QFrame(marco);
    // The box runs from 315 to 1365. The fourth row ends at 1080 + 255 = 1335, inside it, and the
    // total at 1395 falls below.
    ColocarTwips(caja, 0, 315, 2895, 1050);
    caja->setFrameShape(QFrame::Box);
    for (int i = 0; i < 5; ++i) {
        lblNombres_[i] = GeneralQV::CrearEtiqueta(marco, kNombres[i]);
        ColocarTwips(lblNombres_[i], 240, kFilas[i], 1485, 255);
        // No pointer is kept to these signs, and the five share one name, so a lookup by name
        // could not tell them apart.
        ColocarTwips(GeneralQV::CrearEtiqueta(marco, "lblIgual", QStringLiteral("=")), 1725, kFilas[i], 270, 255);
        lblCuentas_[i] = GeneralQV::CrearEtiqueta(marco, kCuentas[i]);
        ColocarTwips(lblCuentas_[i], 1980, kFilas[i], 840, 255);
    }

    barProgreso_ = GeneralQV::CrearControl<QProgressBar>(this, "barProgreso");
    ColocarTwips(barProgreso_, kMargenBarra, 2520 + kBajada, kAnchoInterior - 2 * kMargenBarra, 330);
    barProgreso_->setTextVisible(false);
    lblAviso_ = GeneralQV::CrearEtiqueta(this, "lblAviso");
    // The notice takes the bar's own place: it runs from 2715 to 2970, and the bar from 2640 to
    // 2970.
    ColocarTwips(lblAviso_, 1470, 2595 + kBajada, 2835, 255);
    lblAviso_->setAlignment(Qt::AlignCenter);

    cmdAceptar_ = Boton(this, "cmdAceptar", "picAceptar", QStyle::SP_DialogOkButton, 585, 660, 2970);
    // This button runs from 1845 to 3765 and overlaps both accept, which ends at 2505, and cancel,
    // which starts at 3135. That works because the code shows either those two or this one, never
    // all three.
    CmdContinuar_ = Boton(this, "CmdContinuar", "picContinuar", QStyle::SP_ArrowForward, 1845, 1935, 2985);
    cmdCancelar_ = Boton(this, "cmdCancelar", "picCancelar", QStyle::SP_DialogCancelButton, 3135, 3195, 2970);

    lblFicheroErrores_ = GeneralQV::CrearEtiqueta(this, "lblFicheroErrores");
    ColocarTwips(lblFicheroErrores_, 60, 3315 + kBajada, 5820, 270);
    lblFicheroErroresFich_ = GeneralQV::CrearEtiqueta(this, "lblFicheroErroresFich");
    ColocarTwips(lblFicheroErroresFich_, 30, 3570 + kBajada, 5850, 435);
    lblFicheroErroresFich_->setWordWrap(true);

    connect(cmdModificar_, &QPushButton::clicked, this, &frmQVImpDeclarantes::cmdModificar_Click);
    // The signal is clicked and not toggled, so a setChecked from code would not bring up the
    // message.
    connect(chkAutomatico_, &QCheckBox::clicked, this, &frmQVImpDeclarantes::chkAutomatico_Click);
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVImpDeclarantes::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Salir("frmQVImpDeclarantes.cmdCancelar_Click"); });
    connect(CmdContinuar_, &QPushButton::clicked, this, [this] { Salir("frmQVImpDeclarantes.CmdContinuar_Click"); });
    // The height matches the lowest control: the log's path ends at 3570 + 120 + 435 = 4125, the
    // same as 4005 + 120.
    setMinimumSize(GeneralQV::TwipsAPixeles(kAnchoInterior), GeneralQV::TwipsAPixeles(4005 + kBajada));
}

void frmQVImpDeclarantes::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVImpDeclarantes; }); }

QSize frmQVImpDeclarantes::Contenido() {
    // The frame keeps the window's measure in twips, a little under its contents.
    return {GeneralQV::TwipsAPixeles(kAnchoVentana - kMarcoTwips),
            GeneralQV::TwipsAPixeles(kAltoVentana - kMarcoTwips - kTituloTwips)};
}

void frmQVImpDeclarantes::Form_Activate() {
    MostrarOpciones();
    cmdAceptar_->setFocus();
}

void frmQVImpDeclarantes::Form_Load() {
    // Both steps share one protected block, so an error in the captions also skips
    // InicializarDatos.
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpDeclarantes.Form_Load", [this] {
        GeneralQV::Deshabilitar_menu();
        AnadirCaptions();
        InicializarDatos();
    });
}

void frmQVImpDeclarantes::AnadirCaptions() {
    try {
        setWindowTitle(GeneralQV::CargarTexto(119));
        cmdAceptar_->setText(GeneralQV::CargarTexto(28));
        cmdCancelar_->setText(GeneralQV::CargarTexto(29));
        CmdContinuar_->setText(GeneralQV::CargarTexto(111));
        lblDeclarantes_->setText(GeneralQV::CargarTexto(31));
        for (int i = 0; i < 5; ++i) lblNombres_[i]->setText(GeneralQV::CargarTexto(kTextosNombres[i]));
        chkAutomatico_->setText(GeneralQV::CargarTexto(118));
        lblFicheroErrores_->setText(GeneralQV::CargarTexto(121));
        lblAviso_->setText(GeneralQV::CargarTexto(110));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVImpDeclarantes.AnadirCaptions\n");
    }
}

void frmQVImpDeclarantes::InicializarDatos() {
    try {
        lblFichero_->setText(GeneralQV::CarpetaPrograma() + QStringLiteral("/Declaran.txt"));
        GeneralQV::MostrarControles(this, {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"}, true);
        GeneralQV::MostrarControles(this, {"CmdContinuar", "picContinuar"}, false);
        lblFicheroErrores_->setVisible(false);
        lblFicheroErroresFich_->setVisible(false);
        // The path is written before any run, so EjecutarImportacion only has to show the label
        // when lines were rejected. The tooltip repeats it, so a path longer than the label's room
        // can still be read whole.
        lblFicheroErroresFich_->setText(ImportacionQV::RutaRegistro());
        lblFicheroErroresFich_->setToolTip(lblFicheroErroresFich_->text());
        barProgreso_->setVisible(false);
        barProgreso_->setValue(barProgreso_->minimum());
        lblAviso_->setVisible(false);
        for (QLabel* cuenta : lblCuentas_) cuenta->setText(QStringLiteral("0"));
        // After an import the user chooses a declarant again.
        gDeclarante().CSDE = 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVImpDeclarantes.InicializarDatos\n");
    }
}

void frmQVImpDeclarantes::MostrarOpciones() {
    fraDeclarantes_->setVisible(true);
    chkAutomatico_->setVisible(true);
}

void frmQVImpDeclarantes::cmdModificar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpDeclarantes.cmdModificar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        lblFichero_->setText(Intercambio::ElegirFichero(this, lblFichero_->text()));
    });
}

void frmQVImpDeclarantes::chkAutomatico_Click(bool activado) {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpDeclarantes.chkAutomatico_Click", [this, activado] {
        // Only ticking the box brings up the message; clearing it is silent.
        if (activado) GeneralQV::Mensaje(GeneralQV::CargarTexto(120), windowTitle(), true);
    });
}

void frmQVImpDeclarantes::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpDeclarantes.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        EjecutarImportacion();
    });
}

// If Import throws, everything after it is skipped: this method then leaves the counters alone and
// does not swap the buttons.
void frmQVImpDeclarantes::EjecutarImportacion() {
    const ImportacionQV::Ejecucion ejecucion = ImportacionQV::Import(lblFichero_->text(), this);
    const bool completa = ejecucion.completa;
    // A reference into the shared import state and not a result of this run's own, so it has to be
    // read before another run fills it again.
    const Comun::Variant& resultado = gImportaciones().vBufferImportados;
    for (int i = 0; i < 5; ++i) lblCuentas_[i]->setText(QString::number(resultado(i).CLng()));
    // Element 1 is the count behind lblNumInc. It alone decides whether the log is mentioned: with
    // 3 rejected lines both log labels appear, with 0 both stay hidden.
    const bool rechazadas = resultado(1).CLng() > 0;
    // A log that does not hold every rejected line is not offered to be read.
    if (!ejecucion.falloRegistro.isEmpty()) {
        // These texts replace the usual ones even when no line was rejected, but the labels are
        // then hidden below and the failure is not seen here.
        lblFicheroErrores_->setText(GeneralQV::CargarTexto(kRegistroNoGuardado));
        lblFicheroErroresFich_->setText(ImportacionQV::RutaRegistro() + QStringLiteral(": ") + ejecucion.falloRegistro);
        lblFicheroErroresFich_->setToolTip(lblFicheroErroresFich_->text());
    }
    lblFicheroErrores_->setVisible(rechazadas);
    lblFicheroErroresFich_->setVisible(rechazadas);
    // Accept is shown again only by InicializarDatos, when the window loads, so one window serves
    // one finished run, whether it was complete or interrupted.
    GeneralQV::MostrarControles(this, {"cmdCancelar", "picCancelar", "cmdAceptar", "picAceptar"}, false);
    GeneralQV::MostrarControles(this, {"CmdContinuar", "picContinuar"}, true);
    // A run that stopped early says so instead of "finished".
    lblAviso_->setText(completa ? GeneralQV::CargarTexto(110)
                                : GeneralQV::IDI(QStringLiteral("Importación interrumpida"),
                                                 QStringLiteral("Inportazioa eten egin da")));
    lblAviso_->setVisible(true);
    // The notice shares the progress bar's place, so it has to be on top to be readable while the
    // bar is visible.
    lblAviso_->raise();
}

void frmQVImpDeclarantes::Salir(const char* evento) {
    GeneralQV::EjecutarProtegido(kVentana, evento, [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        Descargar();
    });
}

bool frmQVImpDeclarantes::CerrarDesdeFuera() { return true; }
