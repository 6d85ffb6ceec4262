/*
 * Shows the faults of a data-entry check as numbered rows in a modal window. A check ends in
 * Comunicar, which keeps the faults and their subject in static members; Mostrar offers the rows
 * to PuntosModales and opens the window only if no answer comes back. The constructor fills its
 * list from those same static members, so they must be set before a dialog is built.
 */
#include "frmQVListaErrores.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Comun/ganchos.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "lista_errores.h"
#include "puntos_modales.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"

namespace {
constexpr int kAncho = 6870;
constexpr int kAlto = 3195;
constexpr int kTextoAceptar = 28;
}  // namespace

frmQVListaErrores::frmQVListaErrores(QWidget* padre) : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmQVListaErrores"));
    setWindowTitle(QStringLiteral("Errores en la introducción de datos"));
    setFixedSize(GeneralQV::TwipsAPixeles(kAncho), GeneralQV::TwipsAPixeles(kAlto));
    // The selector names the class, so the grey stays on the dialog and does not pass to the list
    // or the button.
    setStyleSheet(QStringLiteral("frmQVListaErrores { background: #c0c0c0; }"));
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);

    QLabel* lblListaErrores =
        GeneralQV::CrearTitulo(this, "lblListaErrores", QStringLiteral("Lista de errores cometidos"));

    lstListaErrores_ = GeneralQV::CrearListaElementos(this, "lstListaErrores");
    lstListaErrores_->setColumnCount(1);
    lstListaErrores_->setFrameShape(QFrame::NoFrame);
    lstListaErrores_->setWordWrap(true);
    // The single column takes the whole width of the list, and the word wrap works against that
    // width.
    lstListaErrores_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lstListaErrores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fija.setPointSizeF(8.25);
    lstListaErrores_->setFont(fija);

    cmdAceptar_ = new QPushButton(this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        accept();
    });

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(lblListaErrores);
    disposicion->addWidget(lstListaErrores_, 1);
    disposicion->addWidget(cmdAceptar_, 0, Qt::AlignHCenter);
    GeneralQV::DejarFilasEnteras(lstListaErrores_);

    // Both calls use widgets created above, so they come last.
    AnadirCaptions();
    RellenarListaDeErrores();
}

void frmQVListaErrores::AnadirCaptions() { cmdAceptar_->setText(GeneralQV::CargarTexto(kTextoAceptar)); }

void frmQVListaErrores::RellenarListaDeErrores() {
    lstListaErrores_->clear();
    for (const QString& fila : filas()) new QTreeWidgetItem(lstListaErrores_, QStringList{fila});
}

// Worked out again from the static members at each call, so the window and PuntosModales get the
// same rows while those do not change.
QStringList frmQVListaErrores::filas() {
    return GeneralQV::FilasListaErrores(
        vBufferErrores, [](std::int16_t codigo) { return GeneralQV::TextoErrorSobre(codigo, vSujetoErrores); });
}

bool frmQVListaErrores::Comunicar(const Comun::Variant& faltas, bool mostrar, const QString& sujeto) {
    // A buffer without faults still has one column, so its size cannot tell; an Empty group in the
    // first column does. The static members then keep what an earlier check left in them.
    if (faltas(0, 0).EsEmpty()) return true;
    vBufferErrores = faltas;
    vSujetoErrores = sujeto;
    // The faults are stored even when they are not to be shown, so that a later call to Mostrar
    // can still list them.
    if (mostrar) Mostrar();
    return false;
}

void frmQVListaErrores::Mostrar() {
    // What the answer says does not matter here: having one is enough to skip the window.
    if (GeneralQV::PuntosModales::Responder(QStringLiteral("frmQVListaErrores"), filas())) return;
    frmQVListaErrores lista;
    lista.exec();
}
