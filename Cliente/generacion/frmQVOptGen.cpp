/*
 * Offers the two sources of a generation and leaves the answer in gGenDec().Antiguas. The
 * constructor builds the controls, then sets the captions and enables what the declarant can use.
 * Mostrar creates the dialog and either applies a prepared answer or runs it modally. Both ways
 * end in cmdAceptar_Click, the one place here that writes Antiguas, so a close without Aceptar
 * leaves the earlier value in the context.
 */
#include "frmQVOptGen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cadenas.h"

namespace {

constexpr const char* kVentana = "frmQVOptGen";
constexpr int kTitulo = 194;
constexpr int kDesdeCenso = 195;
constexpr int kDesdeDeclaraciones = 196;
constexpr int kAceptar = 28;

// An option's state as the modal point receives it: a declarant with declarations but no census
// gives "1", "0".
QString Marca(bool activa) { return activa ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

frmQVOptGen::frmQVOptGen(QWidget* padre) : QDialog(padre) {
    setObjectName(QLatin1String(kVentana));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    optDesdeDecl_ = GeneralQV::CrearControl<QRadioButton>(this, "optDesdeDecl");
    optDesdeCenso_ = GeneralQV::CrearControl<QRadioButton>(this, "optDesdeCenso");
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", {});
    picAceptar_ = GeneralQV::CrearEtiqueta(this, "picAceptar");
    picAceptar_->setPixmap(style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(picAceptar_);
    botones->addWidget(cmdAceptar_);
    botones->addStretch();
    auto* columna = new QVBoxLayout(this);
    // Each option as wide as its caption, whatever room the title gives the dialog.
    columna->addWidget(optDesdeDecl_, 0, Qt::AlignLeft);
    columna->addWidget(optDesdeCenso_, 0, Qt::AlignLeft);
    columna->addSpacing(8);
    columna->addLayout(botones);
    setTabOrder(optDesdeDecl_, optDesdeCenso_);
    setTabOrder(optDesdeCenso_, cmdAceptar_);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVOptGen.cmdAceptar_Click", [this] { cmdAceptar_Click(); });
    });
    // The title must be set before room is made for it.
    AnadirCaptions();
    GeneralQV::DarSitioAlTitulo(this);
    HabilitarOpciones();
}

void frmQVOptGen::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(kTitulo));
    optDesdeDecl_->setText(GeneralQV::CargarTexto(kDesdeDeclaraciones));
    // Trimmed because the button is as wide as its caption: outer spaces would widen it.
    optDesdeCenso_->setText(GeneralQV::CargarTexto(kDesdeCenso).trimmed());
    cmdAceptar_->setText(GeneralQV::CargarTexto(kAceptar));
}

void frmQVOptGen::HabilitarOpciones() {
    optDesdeCenso_->setEnabled(gCenso().NumeroDeRegCenso() != 0);
    cQVListaDeclaraciones& lista = gListaDeclaraciones();
    // Called for what it leaves in the list: NumDecla is read right after it, so the order
    // matters.
    lista.NumeroDeDeclaraciones(0, 0);
    optDesdeDecl_->setEnabled(lista.NumDecla != 0);
    // No option is preset: the first enabled one takes the focus, which chooses it.
    for (QRadioButton* opcion : {optDesdeDecl_, optDesdeCenso_})
        if (opcion->isEnabled()) {
            // With both enabled the declarations win, being first in the loop; with neither,
            // nothing is checked.
            opcion->setChecked(true);
            opcion->setFocus();
            break;
        }
}

void frmQVOptGen::cmdAceptar_Click() {
    // Derived from the census button alone: checked gives false, any other state gives true.
    gGenDec().Antiguas = !optDesdeCenso_->isChecked();
    accept();
}

bool frmQVOptGen::Mostrar(QWidget* padre) {
    bool aceptado = false;
    GeneralQV::EjecutarProtegido(kVentana, "frmQVOptGen.Form_Load", [&] {
        // Built inside the protected call because the constructor already queries the census and
        // the declarations.
        frmQVOptGen dialogo(padre);
        const auto respuesta = GeneralQV::PuntosModales::Responder(
            QLatin1String(kVentana),
            {Marca(dialogo.optDesdeDecl_->isEnabled()), Marca(dialogo.optDesdeCenso_->isEnabled())});
        if (respuesta) {
            const QString opcion = respuesta->toString();
            // Leaves only the lambda: aceptado is still false and Antiguas untouched, as after a
            // close.
            if (opcion.isEmpty()) return;
            (opcion == QLatin1String("Censo") ? dialogo.optDesdeCenso_ : dialogo.optDesdeDecl_)->setChecked(true);
            // The dialog was never shown, so there is no exec() result to read and aceptado is set
            // by hand.
            dialogo.cmdAceptar_Click();
            aceptado = true;
            return;
        }
        GeneralQV::CentrarSobre(&dialogo, padre);
        aceptado = dialogo.exec() == QDialog::Accepted;
    });
    return aceptado;
}
