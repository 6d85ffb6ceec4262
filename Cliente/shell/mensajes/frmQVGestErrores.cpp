/*
 * Tells the user about one error and leaves a record of it on disk. Mostrar is the way in: it
 * builds the dialog, has ErrorADisco write the log, puts the resulting path, or why there is none,
 * in the third box, and then blocks in exec. The dialog opens collapsed; cmdMas_Click brings up
 * the lower part, with the description and the accept button, and there is no way back to the
 * small size. Both sizes go through Ajustar, which needs the lower part already shown or hidden
 * when it measures.
 */
#include "frmQVGestErrores.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include <algorithm>

#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"
#include "Cliente/shell/nucleo/canales_archivo.h"
#include "errores.h"
#include "registro_errores.h"
#include "Cliente/shell/nucleo/reloj.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/twips.h"

namespace {
// In twips. Ajustar applies the width as it is, but takes each height only as a least value.
constexpr int kAncho = 7200;
constexpr int kAltoRecogido = 2040;
constexpr int kAltoDesplegado = 4965;
}  // namespace

frmQVGestErrores::frmQVGestErrores(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmQVGestErrores"));
    setWindowTitle(QStringLiteral("Error..."));
    // The dialog is destroyed once it closes, which is why Mostrar creates it with new, never
    // deletes it and must not touch it after exec returns.
    setAttribute(Qt::WA_DeleteOnClose);
    // The error may come up in the middle of work that had set another pointer, and the user needs
    // the normal one to handle the dialog.
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);

    auto* filas = new QGridLayout;
    const char* etiquetas[] = {"Formulario:", "Evento:", "Fichero:"};
    for (int i = 0; i < 3; ++i) {
        txtError_[i] = new QLineEdit(this);
        txtError_[i]->setObjectName(QStringLiteral("txtError_%1").arg(i));
        txtError_[i]->setReadOnly(true);
        txtError_[i]->setFrame(false);
        filas->addWidget(new QLabel(QString::fromUtf8(etiquetas[i]), this), i, 0);
        filas->addWidget(txtError_[i], i, 1);
    }
    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Frame1_0"));
    linea->setFrameShape(QFrame::HLine);
    cmdMas_ = new QPushButton(QStringLiteral("Mas"), this);
    cmdMas_->setObjectName(QStringLiteral("cmdMas"));

    parteInferior_ = new QWidget(this);
    frameDescripcion_ = new QFrame(parteInferior_);
    frameDescripcion_->setObjectName(QStringLiteral("Frame1_1"));
    frameDescripcion_->setFrameShape(QFrame::StyledPanel);
    // Disabling the frame disables the text box inside it as well; cmdMas_Click enables both
    // through the frame.
    frameDescripcion_->setEnabled(false);
    txtDescripcion_ = new QPlainTextEdit(frameDescripcion_);
    // Carries on the numbering of the three boxes made in the loop, though this one is a separate
    // member.
    txtDescripcion_->setObjectName(QStringLiteral("txtError_3"));
    txtDescripcion_->setReadOnly(true);
    txtDescripcion_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(frameDescripcion_))->addWidget(txtDescripcion_);
    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), parteInferior_);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    auto* inferior = new QVBoxLayout(parteInferior_);
    inferior->setContentsMargins(0, 0, 0, 0);
    inferior->addWidget(new QLabel(QStringLiteral("Descripción del Error"), parteInferior_));
    inferior->addWidget(frameDescripcion_, 1);
    inferior->addWidget(cmdAceptar_, 0, Qt::AlignRight);
    // Hidden before the first Ajustar: a hidden widget does not count in the layout's size hint,
    // so the collapsed height leaves it out.
    parteInferior_->hide();

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(filas);
    disposicion->addWidget(linea);
    disposicion->addWidget(cmdMas_, 0, Qt::AlignRight);
    disposicion->addWidget(parteInferior_, 1);
    // The size is set by Ajustar alone; with its default constraint the layout could impose a
    // minimum of its own.
    disposicion->setSizeConstraint(QLayout::SetNoConstraint);
    // Collapsed, the top part whole; the lower part shows once "Mas" opens it.
    Ajustar(kAltoRecogido);

    connect(cmdMas_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido("frmQVGestErrores", "frmQVGestErrores.cmdMas_Click", [this] { cmdMas_Click(); });
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
        GeneralQV::EjecutarProtegido("frmQVGestErrores", "frmQVGestErrores.cmdAceptar_Click",
                                     [this] { cmdAceptar_Click(); });
    });
}

// Works once per dialog, since it ends by disabling its own button. The lower part is shown before
// Ajustar runs, so that its height enters the size hint, and the position is corrected only when
// the new size is known.
void frmQVGestErrores::cmdMas_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    parteInferior_->show();
    Ajustar(kAltoDesplegado);
    // Grown downwards: its foot stays on the screen.
    GeneralQV::MantenerEnPantalla(this);
    cmdMas_->setEnabled(false);
    // Read and closed, as a message is: Enter closes it now.
    cmdAceptar_->setDefault(true);
    frameDescripcion_->setEnabled(true);
}

// Fixes the size, so the user cannot drag it. The layout is invalidated first because it caches
// its size hint, which would still be that of the earlier state. The height is the larger of the
// one asked for and the one the contents need: if altoTwips came to 136 pixels and the hint were
// 150, the dialog would be 150 high and nothing would be cut off.
void frmQVGestErrores::Ajustar(int altoTwips) {
    layout()->invalidate();
    setFixedSize(GeneralQV::TwipsAPixeles(kAncho), std::max(GeneralQV::TwipsAPixeles(altoTwips), sizeHint().height()));
}

void frmQVGestErrores::cmdAceptar_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    close();
}

// Reached through close() from cmdAceptar_Click and also from the window's own close button, so
// both ways set the normal pointer.
void frmQVGestErrores::closeEvent(QCloseEvent* evento) {
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
    QDialog::closeEvent(evento);
}

GeneralQV::RegistroError frmQVGestErrores::ErrorADisco(const QString& ventana, const QString& evento,
                                                       const QString& descripcion) {
    // Read once and used for both the text and the file name, so that the two agree even if the
    // clock moves on in between.
    const QDateTime momento = GeneralQV::Reloj::Ahora();
    // The program's name goes in without its folder and without its last extension only:
    // "uno.dos.exe" gives "uno.dos".
    const QString texto =
        GeneralQV::TextoRegistroError(momento, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                                      NombrePC(), ventana, evento, descripcion);
    const GeneralQV::RegistroError registro =
        GeneralQV::EscribirRegistroError(pathTemporal(), GeneralQV::NombreArchivoError(momento), texto);
    // Done after the write and without looking at registro, so a log that could not be written
    // closes the channels too.
    GeneralQV::CerrarCanales();
    return registro;
}

void frmQVGestErrores::Mostrar(const QString& ventana, const QString& evento, const QString& descripcion,
                               const QString& detalle) {
    try {
        auto* dialogo = new frmQVGestErrores;
        dialogo->txtError_[0]->setText(ventana);
        dialogo->txtError_[1]->setText(evento);
        // The two texts part here: the log gets the detail on a new line below the description, or
        // the description alone when there is no detail, while the dialog gets only the
        // description.
        const GeneralQV::RegistroError registro =
            ErrorADisco(ventana, evento, detalle.isEmpty() ? descripcion : descripcion + QLatin1Char('\n') + detalle);
        QLineEdit* fichero = dialogo->txtError_[2];
        if (registro.escrito) {
            fichero->setText(registro.ruta);
        } else {
            // The sentence read from its start; the whole of it in the tip.
            fichero->setText(GeneralQV::RegistroNoEscrito(registro.ruta));
            fichero->setCursorPosition(0);
            fichero->setToolTip(fichero->text());
        }
        dialogo->txtDescripcion_->setPlainText(descripcion);
        dialogo->exec();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGestErrores.Mostrar\n");
    }
}

QString frmQVGestErrores::NombrePC() { return QSysInfo::machineHostName(); }

// An empty path stays empty; adding the separator to it would give "/", the root folder. A path
// that already ends in one, such as "C:/", is left as it is, and "C:/Temp" becomes "C:/Temp/".
QString frmQVGestErrores::pathTemporal() {
    QString carpeta = QDir::tempPath();
    if (carpeta.isEmpty()) return carpeta;
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}
