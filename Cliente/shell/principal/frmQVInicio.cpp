#include "Cliente/shell/principal/frmQVInicio.h"

#include <QDeadlineTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "Cliente/shell/version/actualizacion_online.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/nucleo/espera.h"
#include "Cliente/shell/principal/imagenes_impresas.h"
#include "Cliente/shell/principal/textos_programa.h"
#include "Cliente/shell/version/version_programa.h"

namespace {
constexpr int kMilisegundosEnPantalla = 3000;
constexpr int kTextoBuscando = 266;
}  // namespace

frmQVInicio::frmQVInicio(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("frmQVInicio"));

    QLabel* image1 = GeneralQV::CrearEtiqueta(this, "Image1");
    image1->setPixmap(GeneralQV::ImagenImpresa(QStringLiteral("Logo")));
    QLabel* lblTitulo = GeneralQV::CrearTitulo(this, "lblTitulo", {}, 3);
    QLabel* lblTitulo1 = GeneralQV::CrearEtiqueta(this, "lblTitulo1");
    QLabel* lblVersion = GeneralQV::CrearEtiqueta(this, "lblVersion");
    LblAct_ = GeneralQV::CrearEtiqueta(this, "LblAct");
    // The check's line keeps its place while hidden: the window is as tall
    // from the start as the check needs, and no text is squeezed when it shows.
    QSizePolicy lugarFijo = LblAct_->sizePolicy();
    lugarFijo.setRetainSizeWhenHidden(true);
    LblAct_->setSizePolicy(lugarFijo);
    LblAct_->setVisible(false);
    QLabel* lblDescrCas = GeneralQV::CrearEtiqueta(this, "lblDescrCas");
    QLabel* lblDescrEus = GeneralQV::CrearEtiqueta(this, "lblDescrEus");
    lblDescrCas->setWordWrap(true);
    lblDescrEus->setWordWrap(true);
    auto* line1 = GeneralQV::CrearControl<QFrame>(this, "Line1");
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    // Both languages at once, whatever the current one; only LblAct follows it.
    setWindowTitle(GeneralQV::TituloAcercaDe());
    lblTitulo->setText(QStringLiteral("073,73K EREDUAK / MODELOS 073 Y 73K"));
    lblVersion->setText(QStringLiteral("Bertsioa/Versión ") + GeneralQV::VersionPrograma);
    LblAct_->setText(GeneralQV::CargarTexto(kTextoBuscando));
    lblDescrCas->setText(GeneralQV::DescripcionCastellano());
    lblDescrEus->setText(GeneralQV::DescripcionEuskera());

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblTitulo);
    textos->addWidget(lblTitulo1);
    textos->addWidget(lblVersion);
    textos->addWidget(line1);
    textos->addWidget(lblDescrEus);
    textos->addWidget(lblDescrCas);
    textos->addWidget(LblAct_);
    auto* disposicion = new QHBoxLayout(this);
    disposicion->addWidget(image1, 0, Qt::AlignTop);
    disposicion->addLayout(textos, 1);
    GeneralQV::MarcoDeDialogo(this);
    // Of one size, as a dialog: the window manager cannot maximise it.
    setFixedWidth(480);
    adjustSize();
    setFixedHeight(height());
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void frmQVInicio::Cargar() {
    show();
    // Measured on the monotonic clock: a change of the time of day (or
    // midnight) neither shortens nor stretches the wait.
    const QDeadlineTimer fin(kMilisegundosEnPantalla);
    if (gActOnline().ActOnline() == 1) {
        LblAct_->setVisible(true);
        ActualizacionOnline::ComprobarActualizacion();
        LblAct_->setVisible(false);
    }
    const qint64 resto = fin.remainingTime();
    if (resto > 0) GeneralQV::EsperarProcesandoMensajes(static_cast<int>(resto));
}
