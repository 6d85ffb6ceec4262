/*
 * Puts a message to the user in a frameless box and leaves the answer in
 * GeneralQV::RespuestaMensaje: 1 for accept, 2 for cancel. The constructor builds the whole box,
 * and soloAceptar decides both its icon and whether the cancel button is seen. Both buttons and
 * the Esc key end in responder, so the answer is stored before the dialog closes.
 */
#include "frmQVMsgBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Comun/ganchos.h"
#include "Mensaje.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/twips.h"

namespace {
// The sizes are in twips; the other two are the string numbers that CargarTexto takes for the
// button captions.
constexpr int kAncho = 6465;
constexpr int kAlto = 2685;
constexpr int kTextoAceptar = 28;
constexpr int kTextoCancelar = 29;
}  // namespace

frmQVMsgBox::frmQVMsgBox(const QString& texto, const QString& titulo, bool soloAceptar, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmQVMsgBox"));
    setFixedSize(GeneralQV::TwipsAPixeles(kAncho), GeneralQV::TwipsAPixeles(kAlto));
    setStyleSheet(QStringLiteral("frmQVMsgBox { background: #c0c0c0; border-radius: 10px; }"
                                 "QPlainTextEdit { background: #d4d4d4; border: none; border-radius: 6px; }"));

    lblTitulo_ = GeneralQV::CrearTitulo(this, "lblTitulo", titulo);

    imgMsgBox_ = GeneralQV::CrearEtiqueta(this, "imgMsgBox");
    imgMsgBox_->setPixmap(style()
                              ->standardIcon(soloAceptar ? QStyle::SP_MessageBoxInformation
                                                         : QStyle::SP_MessageBoxQuestion)
                              .pixmap(32, 32));
    // Names the icon in words, since the pixmap itself does not say which one was drawn.
    imgMsgBox_->setProperty("Icono", soloAceptar ? QStringLiteral("informacion") : QStringLiteral("pregunta"));

    txtMensaje_ = GeneralQV::CrearControl<QPlainTextEdit>(this, "txtMensaje");
    txtMensaje_->setPlainText(texto);
    txtMensaje_->setReadOnly(true);
    // Neither Tab nor a click gives the text the focus, so the keyboard stays with the buttons.
    txtMensaje_->setFocusPolicy(Qt::NoFocus);

    cmdAceptar_ = new QPushButton(GeneralQV::CargarTexto(kTextoAceptar), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setDefault(true);
    cmdCancelar_ = new QPushButton(GeneralQV::CargarTexto(kTextoCancelar), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    // The button exists in both kinds of box, so its pointer and its connection are valid either
    // way; hidden, it takes no room in the row.
    cmdCancelar_->setVisible(!soloAceptar);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(imgMsgBox_, 0, Qt::AlignTop);
    cuerpo->addWidget(txtMensaje_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    botones->addStretch();
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lblTitulo_);
    disposicion->addLayout(cuerpo, 1);
    disposicion->addLayout(botones);

    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { responder(1); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { responder(2); });
}

// The answer is stored before accept or reject, because those end exec and the caller may read it
// at once. Any value other than 1 closes the box as rejected.
void frmQVMsgBox::responder(std::int16_t respuesta) {
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
    GeneralQV::RespuestaMensaje = respuesta;
    if (respuesta == 1) accept(); else reject();
}

// Left to QDialog, Esc would reject the box without passing through responder, and
// RespuestaMensaje would keep its earlier value. It answers 2 even in a box that shows only the
// accept button. Other keys go on to the base class, where Enter presses the default button.
void frmQVMsgBox::keyPressEvent(QKeyEvent* evento) {
    // Esc answers cancel, like any close other than the accept button.
    if (evento->key() == Qt::Key_Escape) {
        responder(2);
        return;
    }
    QDialog::keyPressEvent(evento);
}
