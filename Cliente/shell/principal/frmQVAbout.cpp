/*
 * Builds a fixed-size modal dialog with the logo, title, version and description in the current
 * language. The constructor creates the controls, lays them out and measures the height last, once
 * the texts are in. Mostrar makes the dialog on the stack and offers its texts to PuntosModales
 * first; it runs the dialog only when no answer comes from there.
 */
#include "Cliente/shell/principal/frmQVAbout.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/principal/imagenes_impresas.h"
#include "Cliente/shell/principal/textos_programa.h"
#include "Cliente/shell/version/version_programa.h"
#include "Comun/ganchos.h"

frmQVAbout::frmQVAbout(QWidget* padre) : QDialog(padre) {
    using GeneralQV::IDI;
    setObjectName(QStringLiteral("frmQVAbout"));
    setWindowTitle(GeneralQV::TituloAcercaDe());

    QLabel* image1 = GeneralQV::CrearEtiqueta(this, "Image1");
    image1->setPixmap(GeneralQV::ImagenImpresa(QStringLiteral("Logo")));
    lblTitle_ = GeneralQV::CrearTitulo(
        this, "lblTitle", IDI(QStringLiteral("Declaraciones modelo 073"), QStringLiteral("073 ereduko aitorpenak")), 2);
    // Basque puts the word after the number and Spanish before it, so each language has its own
    // whole text: version 1.0 would read "1.0 bertsioa" or "Versión 1.0".
    lblVersion_ = GeneralQV::CrearEtiqueta(this, "lblVersion",
                                           GeneralQV::IdiomaOffset == 1000
                                               ? GeneralQV::VersionPrograma + QStringLiteral(" bertsioa")
                                               : QStringLiteral("Versión ") + GeneralQV::VersionPrograma);
    lblDescription_ = GeneralQV::CrearEtiqueta(
        this, "lblDescription", IDI(GeneralQV::DescripcionCastellano(), GeneralQV::DescripcionEuskera()));
    // Wrapping makes the label's height depend on its width, which is why the dialog's height is
    // worked out from its width below.
    lblDescription_->setWordWrap(true);

    QPushButton* cmdAceptar =
        GeneralQV::CrearBoton(this, "cmdAceptar", IDI(QStringLiteral("Aceptar"), QStringLiteral("&Ados")));
    // Read and closed, as a message is: Enter closes it.
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmQVAbout::cmdAceptar_Click);
    QToolButton* picAceptar = GeneralQV::CrearBotonImagen(this, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar);
    picAceptar->setToolTip(IDI(QStringLiteral("Aceptar"), QStringLiteral("Ados")));

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblTitle_);
    textos->addWidget(lblVersion_);
    textos->addWidget(lblDescription_);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(image1, 0, Qt::AlignTop);
    arriba->addLayout(textos, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(picAceptar);
    botones->addWidget(cmdAceptar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addLayout(botones);
    // The height its wrapped description asks for at that width, and no other.
    setFixedWidth(420);
    // The larger value wins, because sizeHint may assume another width, at which the text wraps
    // into fewer lines. If the hint is 180 and a width of 420 needs 210, the dialog is 210 high.
    // Were the layout not to depend on width, heightForWidth would give -1 and the hint would
    // stand.
    setFixedHeight(std::max(sizeHint().height(), heightForWidth(420)));
}

void frmQVAbout::Mostrar(QWidget* padre) {
    frmQVAbout ventana(padre);
    // The dialog is built even when an answer is prepared, since its own labels supply the texts
    // passed along.
    if (GeneralQV::PuntosModales::Responder(
            QStringLiteral("frmQVAbout"),
            {ventana.windowTitle(), ventana.lblTitle_->text(), ventana.lblVersion_->text(), ventana.lblDescription_->text()}))
        return;
    ventana.exec();
}

void frmQVAbout::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido("frmQVAbout", "frmQVAbout.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        // Ends exec() in Mostrar; the dialog itself is destroyed when that function returns.
        accept();
    });
}
