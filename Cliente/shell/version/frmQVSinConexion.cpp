#include "Cliente/shell/version/frmQVSinConexion.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/twips.h"
#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"

frmQVSinConexion::frmQVSinConexion(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmQVSinConexion"));
    setModal(true);
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);

    lblTituloC = GeneralQV::CrearEtiqueta(this, "lblTituloC");
    lblTituloE = GeneralQV::CrearEtiqueta(this, "lblTituloE");
    lblTituloC->setWordWrap(true);
    lblTituloE->setWordWrap(true);
    ChkNoPreg = GeneralQV::CrearControl<QCheckBox>(this, "ChkNoPreg");
    ChkNoPreg->setText(QStringLiteral("Berriro kontsulta ez egin / No volver a consultar"));
    QPushButton* continuar =
        GeneralQV::CrearBoton(this, "CmdContinuar", QStringLiteral("Aurrera jarraitu... Continuar..."));
    connect(continuar, &QPushButton::clicked, this, &QDialog::reject);
    // Read and gone on from, as a message is: Enter goes on.
    continuar->setDefault(true);

    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(continuar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lblTituloC);
    columna->addWidget(lblTituloE);
    columna->addWidget(ChkNoPreg);
    columna->addStretch();
    columna->addLayout(abajo);
    // Wide enough for its title in both languages on a window frame.
    const int ancho = GeneralQV::TwipsAPixeles(7200);
    setFixedWidth(ancho);

    AnadirCaptions();
    adjustSize();
    // A window no wider than it (the splash, the preferences) it hides whole,
    // so that no line of that window shows cut at its edges.
    if (padre && padre->width() <= ancho) resize(ancho, std::max(height(), padre->height()));
    setFixedHeight(height());
    GeneralQV::CentrarSobre(this, padre);

    // Ticking the box here stores the 0 that was already there, as a click would.
    connect(ChkNoPreg, &QCheckBox::toggled, this, &frmQVSinConexion::CambiarNoPreguntar);
    ChkNoPreg->setChecked(gActOnline().ActOnline() == 0);
}

void frmQVSinConexion::AnadirCaptions() {
    using GeneralQV::CargarTextoExacto;
    const bool sinConexion = gActOnline().SitAct() == 1;
    const int titulo = sinConexion ? 274 : 275;
    const int mensaje = sinConexion ? 271 : 273;
    setWindowTitle(CargarTextoExacto(titulo) + QStringLiteral(" / ") + CargarTextoExacto(titulo + 1000));
    lblTituloC->setText(CargarTextoExacto(mensaje));
    lblTituloE->setText(CargarTextoExacto(mensaje + 1000));
}

void frmQVSinConexion::CambiarNoPreguntar(bool marcada) {
    cActOnline& act = gActOnline();
    act.ActOnline(marcada ? 0 : 1);
    // A setting that cannot be stored, whatever the failure, is told to the
    // user and goes no further than this slot; the window stays.
    try {
        act.GuardarActOnline();
    } catch (...) {
        GeneralQV::AvisoError(this, Comun::ErrorActual(), windowTitle());
    }
}
