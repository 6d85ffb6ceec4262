/*
 * Drives the window where the user picks the export file, starts the export and sees how it ended.
 * Form_Load turns the menus off, then fills the captions and puts the controls in their starting
 * state; the chosen path lives in the text of lblFichero_ alone. Accepting hands the window
 * itself, not the path, to ExportarDeclarantes, and the result that comes back decides whether the
 * notice appears, the window unloads or nothing changes. Both ways out go through Salir to
 * Descargar, and the unload hook resets the shared declarant.
 */
#include "frmQVFicheroAExportar.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/intercambio/eleccion_fichero.h"
#include "Cliente/shell/formularios/barra_progreso.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVFicheroAExportar";

// Places in pixels.
constexpr int kAncho = 440;
constexpr int kMargen = 10;
constexpr int kArribaBarra = 96;
constexpr int kArribaBotones = 150;
constexpr int kAnchoBoton = 110;
// 150 + 28 + 10 = 188: the button row and a margin under it close the window, so moving
// kArribaBotones changes the height with it.
constexpr int kAlto = kArribaBotones + 28 + kMargen;

// A command button with its picture twin on its left.
QPushButton* Boton(QWidget* padre, const char* nombre, const char* imagen, QStyle::StandardPixmap icono, int izquierda) {
    QPushButton* boton = GeneralQV::CrearBoton(padre, nombre, QString());
    // The picture takes 22 pixels from `izquierda` and the button starts at 26, which leaves a gap
    // of 4. The 3 pixels added to the picture's top centre it on the button's height: (28 - 22) /
    // 2.
    boton->setGeometry(izquierda + 26, kArribaBotones, kAnchoBoton, 28);
    GeneralQV::CrearBotonImagen(padre, imagen, icono, boton)->setGeometry(izquierda, kArribaBotones + 3, 22, 22);
    return boton;
}

}  // namespace

frmQVFicheroAExportar::frmQVFicheroAExportar() : VentanaTarea(kVentana) {
    fraFichero_ = GeneralQV::CrearControl<QGroupBox>(this, "fraFichero");
    fraFichero_->setGeometry(kMargen, kMargen, kAncho - 2 * kMargen, 76);
    lblFichero_ = GeneralQV::CrearEtiqueta(fraFichero_, "lblFichero");
    lblFichero_->setGeometry(10, 24, kAncho - 2 * kMargen - 62, 42);
    lblFichero_->setFrameShape(QFrame::StyledPanel);
    lblFichero_->setFrameShadow(QFrame::Sunken);
    lblFichero_->setWordWrap(true);
    cmdModificar_ = GeneralQV::CrearBoton(fraFichero_, "cmdModificar", QString());
    cmdModificar_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // The frame is 420 wide, so the button runs from 376 to 408; the label before it ends at 10 +
    // 358 = 368. The 62 and the 44 have to change together to keep them apart.
    cmdModificar_->setGeometry(kAncho - 2 * kMargen - 44, 30, 32, 30);

    barProgreso_ = GeneralQV::CrearControl<GeneralQV::BarraProgreso>(this, "barProgreso");
    barProgreso_->setGeometry(kMargen, kArribaBarra, kAncho - 2 * kMargen, 20);
    barProgreso_->setTextVisible(false);
    lblAviso_ = GeneralQV::CrearEtiqueta(this, "lblAviso");
    lblAviso_->setGeometry(kMargen, kArribaBarra + 24, kAncho - 2 * kMargen, 20);
    lblAviso_->setAlignment(Qt::AlignCenter);

    cmdAceptar_ = Boton(this, "cmdAceptar", "picAceptar", QStyle::SP_DialogOkButton, 60);
    // The 13 is half of the 26 that the picture adds, so the pair is centred and not the button
    // alone: it runs from 152 to 288, around 220. The cancel pair ends at 380, as far from the
    // right edge as the accept pair starts from the left, 60.
    CmdContinuar_ = Boton(this, "CmdContinuar", "picContinuar", QStyle::SP_ArrowForward, (kAncho - kAnchoBoton) / 2 - 13);
    cmdCancelar_ = Boton(this, "cmdCancelar", "picCancelar", QStyle::SP_DialogCancelButton, kAncho - 60 - 26 - kAnchoBoton);
    connect(cmdModificar_, &QPushButton::clicked, this, &frmQVFicheroAExportar::cmdModificar_Click);
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVFicheroAExportar::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Salir("frmQVFicheroAExportar.cmdCancelar_Click"); });
    connect(CmdContinuar_, &QPushButton::clicked, this, [this] { Salir("frmQVFicheroAExportar.CmdContinuar_Click"); });
    setMinimumSize(kAncho, kAlto);
}

// The constructor is private, so the window can be made only from within the class; the lambda is
// how the base gets to build one.
void frmQVFicheroAExportar::Mostrar() { VentanaTarea::Mostrar([] { return new frmQVFicheroAExportar; }); }

void frmQVFicheroAExportar::Form_Load() {
    // The menus are off before the load: its errors show over a main window
    // that is already given to the export.
    GeneralQV::Deshabilitar_menu();
    GeneralQV::EjecutarProtegido(kVentana, "frmQVFicheroAExportar.Form_Load", [this] {
        AnadirCaptions();
        InicializarDatos();
    });
}

void frmQVFicheroAExportar::Form_Activate() { cmdAceptar_->setFocus(); }

void frmQVFicheroAExportar::AnadirCaptions() {
    try {
        setWindowTitle(GeneralQV::CargarTexto(171));
        // The member is declared as a plain QWidget. The cast holds only while the constructor
        // creates a QGroupBox there, since static_cast checks nothing at run time.
        static_cast<QGroupBox*>(fraFichero_)->setTitle(GeneralQV::CargarTexto(86));
        cmdAceptar_->setText(GeneralQV::CargarTexto(28));
        cmdCancelar_->setText(GeneralQV::CargarTexto(29));
        CmdContinuar_->setText(GeneralQV::CargarTexto(111));
        lblAviso_->setText(GeneralQV::CargarTexto(174));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVFicheroAExportar.AnadirCaptions\n");
    }
}

void frmQVFicheroAExportar::InicializarDatos() {
    try {
        // The import window starts from the same path, so an export and an import left at their
        // defaults use one file.
        lblFichero_->setText(GeneralQV::CarpetaPrograma() + QStringLiteral("/Declaran.txt"));
        GeneralQV::MostrarControles(this, {"cmdAceptar", "picAceptar", "cmdCancelar", "picCancelar"}, true);
        GeneralQV::MostrarControles(this, {"CmdContinuar", "picContinuar"}, false);
        barProgreso_->setVisible(false);
        barProgreso_->setValue(barProgreso_->minimum());
        lblAviso_->setVisible(false);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVFicheroAExportar.InicializarDatos\n");
    }
}

void frmQVFicheroAExportar::cmdModificar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVFicheroAExportar.cmdModificar_Click", [this] {
        // The guard has a name so that it lasts until the lambda ends; an unnamed temporary would
        // be gone before the next line ran.
        Comun::Ganchos::PunteroOcupado ocupado;
        lblFichero_->setText(Intercambio::ElegirFichero(this, lblFichero_->text()));
    });
}

void frmQVFicheroAExportar::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVFicheroAExportar.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        switch (ExporacionQV::ExportarDeclarantes(this)) {
            case ExporacionQV::ResultadoExportacion::Completa: lblAviso_->setVisible(true); break;
            // The error dialog has said why; the user goes back to the main window.
            case ExporacionQV::ResultadoExportacion::Fallida: Descargar(); break;
            // Declined, or stopped while writing: the file is as it was and no
            // notice says otherwise.
            case ExporacionQV::ResultadoExportacion::Rechazada:
            case ExporacionQV::ResultadoExportacion::Interrumpida: break;
        }
    });
}

void frmQVFicheroAExportar::Salir(const char* evento) {
    GeneralQV::EjecutarProtegido(kVentana, evento, [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        Descargar();
    });
}

bool frmQVFicheroAExportar::CerrarDesdeFuera() { return true; }

// Tied to the unload rather than to Salir, because a failed export calls Descargar directly and
// needs the same reset.
void frmQVFicheroAExportar::AlDescargar() { gDeclarante().InicializaDatos(); }
