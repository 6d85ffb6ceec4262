/*
 * Builds a small modal dialog with two radio buttons and an accept button, and turns the answer
 * into the form that the client works with next. Mostrar is the way in: it takes the answer from
 * PuntosModales or from the dialog, stores it in gGenDec().Declaracion and only then opens the
 * matching list. The dialog itself lives no longer than the question.
 */
#include "frmQVOptDecl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cadenas.h"

namespace {
constexpr int kTitulo = 194;
constexpr int kTexto073 = 229;
constexpr int kTexto73K = 230;
constexpr int kTextoAceptar = 28;
}  // namespace

frmQVOptDecl::frmQVOptDecl(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmQVOptDecl"));
    opt73_ = GeneralQV::CrearControl<QRadioButton>(this, "opt73");
    opt73K_ = GeneralQV::CrearControl<QRadioButton>(this, "opt73K");
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", QString());
    // Picture beside the button, kept out of the Tab order by NoFocus; acceptance comes from
    // cmdAceptar_.
    auto* picAceptar = GeneralQV::CrearControl<QToolButton>(this, "picAceptar");
    picAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    picAceptar->setAutoRaise(true);
    picAceptar->setFocusPolicy(Qt::NoFocus);
    connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);

    auto* disposicion = new QVBoxLayout(this);
    // Each option as wide as its caption, whatever room the title gives the dialog.
    disposicion->addWidget(opt73_, 0, Qt::AlignLeft);
    disposicion->addWidget(opt73K_, 0, Qt::AlignLeft);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(picAceptar);
    botones->addWidget(cmdAceptar_);
    disposicion->addLayout(botones);

    AnadirCaptions();
    GeneralQV::DarSitioAlTitulo(this);
    // Radio buttons with one parent exclude each other, so with one checked from the start
    // Eleccion can decide by reading opt73_ alone.
    opt73_->setChecked(true);
    cmdAceptar_->setDefault(true);
}

void frmQVOptDecl::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(kTitulo));
    opt73_->setText(GeneralQV::CargarTexto(kTexto073));
    opt73K_->setText(GeneralQV::CargarTexto(kTexto73K));
    cmdAceptar_->setText(GeneralQV::CargarTexto(kTextoAceptar));
}

int frmQVOptDecl::Eleccion() const { return opt73_->isChecked() ? 0 : 1; }

void frmQVOptDecl::Mostrar(QWidget* padre) {
    // -1 stands for no answer: it survives a rejected dialog and stops at the range test below,
    // before the context is touched.
    int eleccion = -1;
    if (auto respuesta = GeneralQV::PuntosModales::Responder(QStringLiteral("frmQVOptDecl"), {})) {
        eleccion = respuesta->toInt();
    } else {
        frmQVOptDecl dialogo(padre);
        if (dialogo.exec() == QDialog::Accepted) eleccion = dialogo.Eleccion();
    }
    if (eleccion != 0 && eleccion != 1) return;
    gGenDec().Declaracion = eleccion;
    if (eleccion == 0)
        Destinos::MostrarListaDeclaraciones();
    else
        Destinos::MostrarListaDeclaraciones_73K();
    // Lets pending events such as painting run before control returns; clicks and keys stay queued
    // for later and are not lost.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
