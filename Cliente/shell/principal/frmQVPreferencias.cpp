/*
 * Edits the language and the start-up version check in a top-level window. Changes stay in the
 * window until cmdAceptar_Click stores them and refreshes the main window; cancelling just closes.
 * PonerControles copies the stored settings into the controls and AnadirCaptions loads the texts,
 * both when the window is built and at each activation, so a choice not yet accepted gives way to
 * the stored one when the user leaves the window and comes back.
 */
#include "Cliente/shell/principal/frmQVPreferencias.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/version/actualizacion_online.h"
#include "Cliente/shell/principal/buscar_ventana.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVPreferencias";

QFrame* Linea(QWidget* padre, const char* nombre) {
    auto* linea = GeneralQV::CrearControl<QFrame>(padre, nombre);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}

}  // namespace

frmQVPreferencias::frmQVPreferencias(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QLatin1String(kVentana));
    // Mostrar keeps no pointer to the window, so closing is what deletes it. The deletion is
    // deferred to the event loop, and until then a closed window can still be found by name.
    setAttribute(Qt::WA_DeleteOnClose);

    lblIdioma_ = GeneralQV::CrearEtiqueta(this, "lblIdioma");
    optCast_ = GeneralQV::CrearControl<QRadioButton>(this, "optCast");
    optCast_->setText(QStringLiteral("Castellano"));
    optEusk_ = GeneralQV::CrearControl<QRadioButton>(this, "optEusk");
    optEusk_->setText(QStringLiteral("Euskera"));
    lblActualizaciones_ = GeneralQV::CrearEtiqueta(this, "lblActualizaciones");
    chkActOnline_ = GeneralQV::CrearControl<QCheckBox>(this, "chkActOnline");
    lblActAhora_ = GeneralQV::CrearEtiqueta(this, "lblActAhora");
    QFont subrayada = lblActAhora_->font();
    subrayada.setUnderline(true);
    lblActAhora_->setFont(subrayada);
    // A plain label emits no clicked signal, hence this helper.
    GeneralQV::HacerPulsable(lblActAhora_, [this] { lblActAhora_Click(); });
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", QString());

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblIdioma_, 0, 0, 1, 2);
    rejilla->addWidget(optCast_, 1, 0);
    rejilla->addWidget(optEusk_, 1, 1);
    rejilla->addWidget(Linea(this, "Line1"), 2, 0, 1, 2);
    rejilla->addWidget(lblActualizaciones_, 3, 0, 1, 2);
    rejilla->addWidget(chkActOnline_, 4, 0, 1, 2);
    rejilla->addWidget(lblActAhora_, 5, 0, 1, 2);
    rejilla->addWidget(Linea(this, "Line2"), 6, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    rejilla->addLayout(botones, 7, 0, 1, 2);

    // Choosing one radio button unchecks the other, so toggled fires for both; only the one that
    // became checked sets the code. Going from Castellano to Euskera leaves "E", whichever signal
    // comes first.
    connect(optCast_, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) idiomaPendiente_ = QStringLiteral("C");
    });
    connect(optEusk_, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida) idiomaPendiente_ = QStringLiteral("E");
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVPreferencias::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QWidget::close);

    // The window has no title until AnadirCaptions sets it, so DarSitioAlTitulo has to come after.
    PonerControles();
    AnadirCaptions();
    GeneralQV::MarcoDeDialogo(this);
    GeneralQV::DarSitioAlTitulo(this);
}

void frmQVPreferencias::Mostrar() {
    // A closed window is on its way out: only a visible one is reused.
    auto* ventana = qobject_cast<frmQVPreferencias*>(GeneralQV::BuscarVentana(QLatin1StringView(kVentana), true));
    if (!ventana) {
        ventana = new frmQVPreferencias;
        GeneralQV::CentrarSobre(ventana, MDIQV::Instancia());
    }
    // On a window already open show() changes nothing, and the next two calls bring it forward.
    // Becoming active also reloads its controls through event().
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

bool frmQVPreferencias::event(QEvent* evento) {
    // Every activation shows the stored settings again.
    if (evento->type() == QEvent::WindowActivate) {
        PonerControles();
        AnadirCaptions();
    }
    return QWidget::event(evento);
}

void frmQVPreferencias::PonerControles() {
    // Only 1 ticks the box: an undecided -1 shows as clear here, while frmQVIdioma shows it
    // ticked.
    chkActOnline_->setChecked(gActOnline().ActOnline() == 1);
    const bool castellano = gFecha().IDI() == QLatin1String("C");
    (castellano ? optCast_ : optEusk_)->setChecked(true);
    // Set outright, because a button that was already checked emits no toggled signal.
    idiomaPendiente_ = castellano ? QStringLiteral("C") : QStringLiteral("E");
}

void frmQVPreferencias::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    // Loaded anew at each call, so a language changed elsewhere shows at the next activation. The
    // two language names are fixed texts and stay out of this.
    setWindowTitle(CargarTexto(265));
    lblIdioma_->setText(CargarTexto(25));
    lblActualizaciones_->setText(CargarTexto(270));
    chkActOnline_->setText(CargarTexto(269));
    lblActAhora_->setText(CargarTexto(268));
    cmdAceptar_->setText(CargarTexto(28));
    cmdCancelar_->setText(CargarTexto(29));
}

void frmQVPreferencias::lblActAhora_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVPreferencias.lblActAhora_Click", [this] {
        {
            // Lives only in this inner block, so it is gone before the controls are reloaded.
            Comun::Ganchos::PunteroOcupado ocupado;
            ActualizacionOnline::ComprobarActualizacion();
        }
        // The check's windows may have changed the stored flag.
        PonerControles();
    });
}

void frmQVPreferencias::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVPreferencias.cmdAceptar_Click", [this] {
        // The flag is set and saved first, then the language, and the captions come last because
        // they follow it. An exception on the way skips close(), so the window stays open.
        gActOnline().ActOnline(chkActOnline_->isChecked() ? 1 : 0);
        gActOnline().GuardarActOnline();
        gFecha().IDI(idiomaPendiente_);
        MDIQV::Principal().AnadirCaptions();
        // The window is deleted only after control returns to the event loop, so `this` stays
        // valid to the end of the handler.
        close();
    });
}
