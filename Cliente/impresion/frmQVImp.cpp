/*
 * Runs the last step before printing: the copies ticked decide whether a date can be typed and OK
 * pressed, and OK checks the date and then the destination before anything is stored. The choices
 * go into the shared print job, from which the drawing code reads them, and the dialog itself then
 * starts the drawing that suits the declaration and its year. The printer settings are shared as
 * well, so a change made through the printer button is what the destination line shows and what OK
 * checks. The handlers run inside EjecutarProtegido under the window's name.
 */
#include "Cliente/impresion/frmQVImp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPrinter>
#include <QStyle>

#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/impresion/ImprimirQV.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/dialogo_impresora.h"
#include "Cliente/impresion/destino_impresion.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/dos_listas.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/reloj.h"
#include "Comun/ganchos.h"

namespace {

// Serves as the object name, as the key by which a modal point can answer for the dialog, and as
// the window given to EjecutarProtegido.
constexpr const char* kVentana = "frmQVImp";
// Dates are compared as year, month and day in one number, so a smaller number is an earlier day;
// this one is 1 January 2003.
constexpr std::int32_t kFechaMinima = 20030101;
// "The chosen file exists. Replace it?"
constexpr int kTextoSobrescribir = 108;

using GeneralQV::ColocarTwips;
using GeneralQV::TwipsAPixeles;

}  // namespace

frmQVImp::frmQVImp(QWidget* padre) : QDialog(padre) {
    setObjectName(QLatin1String(kVentana));
    // Made before the controls that lie inside it: they are its siblings, not its children, and Qt
    // stacks later siblings on top. Their positions therefore count from the dialog's corner.
    auto* marco = GeneralQV::CrearControl<QFrame>(this, "fraOpciones");
    marco->setFrameShape(QFrame::Box);
    // Deeper than designed: the line of the destination below the date has
    // as much room under it as the first box has above.
    ColocarTwips(marco, 210, 165, 6045, 1815);
    chkBor_ = GeneralQV::CrearControl<QCheckBox>(this, "chkBor");
    ColocarTwips(chkBor_, 600, 330, 2865, 300);
    chkint_ = GeneralQV::CrearControl<QCheckBox>(this, "chkint");
    ColocarTwips(chkint_, 600, 630, 4740, 300);
    chkadm_ = GeneralQV::CrearControl<QCheckBox>(this, "chkadm");
    ColocarTwips(chkadm_, 600, 945, 4740, 300);
    txtFechaPresentacion_ = GeneralQV::CrearControl<QLineEdit>(this, "txtFechaPresentacion");
    ColocarTwips(txtFechaPresentacion_, 585, 1275, 1200, 285);
    lblFechaPresentacion_ = GeneralQV::CrearEtiqueta(this, "lblFechaPresentacion");
    ColocarTwips(lblFechaPresentacion_, 1845, 1335, 2250, 270);
    // Where the print goes, under the date inside the frame, as far from its
    // right edge as the boxes are from its left.
    lblDestino_ = GeneralQV::CrearEtiqueta(this, "lblDestino");
    // The boxes start 600 - 210 = 390 inside the frame. Taking that off both sides leaves 5265, so
    // the line ends at 5865, 390 short of the frame's edge at 6255.
    ColocarTwips(lblDestino_, 600, 1620, 6045 - 2 * (600 - 210), 225);
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", {});
    ColocarTwips(cmdAceptar_, 195, 2175, 1755, 330);
    cmdOpcImp_ = GeneralQV::CrearBoton(this, "cmdOpcImp", {});
    ColocarTwips(cmdOpcImp_, 1950, 2175, 2610, 330);
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", {});
    // Beside the printer button, not over its edge.
    ColocarTwips(cmdCancelar_, 4575, 2175, 1755, 330);
    picAceptar_ = GeneralQV::IconoPulsable(this, "picAceptar", cmdAceptar_, QStyle::SP_DialogOkButton);
    // The icons do not act themselves: a click on one reaches the button under it.
    for (QLabel* icono :
         {picAceptar_, GeneralQV::IconoPulsable(this, "picImprimir", cmdOpcImp_, QStyle::SP_FileDialogDetailedView),
          GeneralQV::IconoPulsable(this, "picCerrar", cmdCancelar_, QStyle::SP_DialogCancelButton)})
        icono->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTabOrder(chkBor_, chkint_);
    setTabOrder(chkint_, chkadm_);
    setTabOrder(chkadm_, txtFechaPresentacion_);
    setTabOrder(txtFechaPresentacion_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdOpcImp_);
    setTabOrder(cmdOpcImp_, cmdCancelar_);
    setFixedSize(TwipsAPixeles(6615), TwipsAPixeles(2730));

    // The clicked signal comes from the user's action, not from setChecked, so code that ticks a
    // box has to call PresentaBotones itself.
    for (QCheckBox* casilla : {chkadm_, chkint_, chkBor_})
        connect(casilla, &QCheckBox::clicked, this, [this] {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.chk_Click", [this] { PresentaBotones(); });
        });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVImp::cmdAceptar_Click);
    connect(cmdOpcImp_, &QPushButton::clicked, this, &frmQVImp::cmdOpcImp_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVImp::cmdCancelar_Click);
    // Loading comes last because it needs the finished controls: the destination is shortened to
    // the width of its label, and PresentaBotones, with no box ticked yet, sets the date mask that
    // the date routines compare with.
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.Form_Load", [this] {
        AnadirCaptions();
        MostrarDestino();
        PresentaBotones();
    });
}

void frmQVImp::Mostrar(QWidget* padre) {
    // When the modal point has an answer, no dialog is built and nothing is printed from here.
    if (GeneralQV::PuntosModales::Responder(QLatin1String(kVentana), {})) return;
    frmQVImp dialogo(padre);
    // The OK handler prints before it returns, so by the time exec ends the printing has been done
    // or given up. The result is dropped, and the caller cannot tell OK from Cancel.
    dialogo.exec();
}

void frmQVImp::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    // Text 140 serves both as the window title and as the caption of the printer button.
    setWindowTitle(CargarTexto(140));
    chkBor_->setText(CargarTexto(147));
    chkint_->setText(CargarTexto(146));
    chkadm_->setText(CargarTexto(145));
    lblFechaPresentacion_->setText(CargarTexto(78));
    cmdAceptar_->setText(CargarTexto(28));
    cmdOpcImp_->setText(CargarTexto(140));
    cmdCancelar_->setText(CargarTexto(29));
}

bool frmQVImp::event(QEvent* evento) {
    // Runs again whenever the window becomes active, for instance on coming back from a message.
    // With a copy ticked the typed date survives this, as the box is already enabled; the base
    // class still gets the event.
    if (evento->type() == QEvent::WindowActivate)
        GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.Form_Activate", [this] { PresentaBotones(); });
    return QDialog::event(evento);
}

void frmQVImp::PresentaBotones() {
    const bool hayCopia = chkadm_->isChecked() || chkint_->isChecked() || chkBor_->isChecked();
    if (hayCopia) {
        // Today's date only as the box becomes available: a date typed since
        // stays while the copies change.
        if (!txtFechaPresentacion_->isEnabled())
            txtFechaPresentacion_->setText(LongToString(GeneralQV::Reloj::Ahora().date().toString(QStringLiteral("yyyyMMdd")).toInt()));
    } else {
        // Day first for language offset 0, year first otherwise. Without a copy the box goes back
        // to this mask, so a date typed before is lost when the last tick is removed.
        mascara_ = GeneralQV::IdiomaOffset == 0 ? QStringLiteral("__/__/____") : QStringLiteral("____/__/__");
        txtFechaPresentacion_->setText(mascara_);
    }
    // Has to follow the filling above: the enabled state is what tells the next call whether
    // today's date has been put in already.
    txtFechaPresentacion_->setEnabled(hayCopia);
    lblFechaPresentacion_->setEnabled(hayCopia);
    cmdAceptar_->setEnabled(hayCopia);
    // The icon is a label of its own and does not grey with the button, so its picture is chosen
    // here.
    picAceptar_->setPixmap(
        style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16, hayCopia ? QIcon::Normal : QIcon::Disabled));
}

bool frmQVImp::EsFecha(const QString& texto) const {
    // The untouched mask passes as a date, the empty one; ValidarFecha turns it down later by its
    // value.
    if (texto == mascara_) return true;
    // The shell's empty date is the empty text; here an emptied box is no date.
    if (texto.isEmpty()) return false;
    return gFecha().EsFecha(texto);
}

std::int32_t frmQVImp::StringToLong(const QString& texto) const {
    // Gives 0 for the mask and -1 for a text that is no date. Both are below kFechaMinima, so a
    // single comparison refuses them.
    if (texto == mascara_) return 0;
    if (!EsFecha(texto)) return -1;
    return gFecha().StringToLong(texto);
}

QString frmQVImp::LongToString(std::int32_t fecha) const {
    const QString texto = gFecha().LongToString(fecha);
    return texto.isEmpty() ? mascara_ : texto;
}

bool frmQVImp::ValidarFecha() {
    using GeneralQV::CargarTexto;
    const QString texto = txtFechaPresentacion_->text();
    // True means the date was refused and the user has been told. A wrong text stops here; the
    // mask gets past this test and fails the next one, since 0 is less than 20030101.
    if (!EsFecha(texto)) {
        GeneralQV::AvisoPlataforma(this, CargarTexto(168), CargarTexto(169), QMessageBox::Warning);
        return true;
    }
    if (StringToLong(texto) < kFechaMinima) {
        // Written from the constant in the form the user reads dates, so the message follows if
        // the limit changes.
        const QString limite = gFecha().LongToString(kFechaMinima);
        GeneralQV::AvisoPlataforma(this,
                                   GeneralQV::IDI(QStringLiteral("La Fecha de presentación no puede ser anterior al ") + limite,
                                                  QStringLiteral("Aurkezpen data ezin da ") + limite +
                                                      QStringLiteral("\n baino lehenagokoa izan")),
                                   CargarTexto(169), QMessageBox::Warning);
        return true;
    }
    return false;
}

void frmQVImp::MostrarDestino() {
    const QString destino = DescripcionDestino(ImpresoraActual());
    // A long path keeps its start and its file name; the whole of it in the tip.
    const QFontMetrics metricas = lblDestino_->fontMetrics();
    const int ancho = lblDestino_->contentsRect().width();
    // Shortening measures the letters' advances: the line as drawn may be a
    // pixel or two wider, and it is shortened a little more.
    QString texto;
    // Tries the full width first and gives up one pixel at a time until the text as drawn fits. In
    // a label 350 wide, a text that comes out at 352 is shortened again for 349, then 348, and so
    // on. With no width at all the line stays empty and the tip still has the whole destination.
    for (int sitio = ancho; sitio > 0; --sitio) {
        texto = metricas.elidedText(destino, Qt::ElideMiddle, sitio);
        if (metricas.boundingRect(QRect(0, 0, ancho, metricas.height()), 0, texto).width() <= ancho) break;
    }
    lblDestino_->setText(texto);
    lblDestino_->setToolTip(destino);
}

// The destination can take the print, and an existing file may be replaced:
// otherwise the user is told and the dialog stays open to choose another.
bool frmQVImp::DestinoAceptado() {
    const QPrinter& ajustes = ImpresoraActual();
    const QString problema = ProblemaDestino(ajustes);
    // A destination that cannot be used is reported before the question about replacing, which
    // would be pointless then.
    if (!problema.isEmpty()) {
        GeneralQV::Mensaje(problema, windowTitle(), true);
        return false;
    }
    const QString archivo = ajustes.outputFileName();
    // No file name means the print does not go to a file, and a name not yet in use needs no
    // question either. Otherwise the answer has to be 1 for the print to go on.
    return archivo.isEmpty() || !QFileInfo::exists(archivo) ||
           GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoSobrescribir) + QLatin1Char('\n') +
                                  QDir::toNativeSeparators(archivo),
                              windowTitle(), false) == 1;
}

void frmQVImp::GuardarOpciones() {
    cQVImprimir& imprimir = gImprimir();
    imprimir.Administracion = chkadm_->isChecked();
    imprimir.Interesado = chkint_->isChecked();
    imprimir.Borrador = chkBor_->isChecked();
}

void frmQVImp::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        // Both checks come before anything is stored, so a refusal leaves the print job as it was
        // and the dialog open, with the focus on the date if that was the cause.
        if (ValidarFecha()) {
            Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
            txtFechaPresentacion_->setFocus();
            return;
        }
        if (!DestinoAceptado()) return;
        GuardarOpciones();
        gImprimir().FechaPresentacion = txtFechaPresentacion_->text();
        // The dialog is gone from the screen before the drawing starts.
        accept();
        // Lets the hidden dialog's place be repainted, but holds back clicks and keys so that no
        // other command starts before the print.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Zero stands for a print of several declarations picked from a list. Otherwise the year
        // in the job chooses the forms: 2014 still takes the older ones, 2015 the newer.
        if (gGenDec().Declaracion == 0)
            ImprimirQV::ImprimirSeleccion();
        else if (gImprimir().Ejercicio > 2014)
            ImprimirQV2015::ImprimirDeclaracion();
        else
            ImprimirQV::ImprimirDeclaracion();
    });
}

void frmQVImp::cmdOpcImp_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.cmdOpcImp_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        // The printer dialog works on the same settings that DestinoAceptado reads later; the line
        // is written anew afterwards because the destination may have changed.
        ElegirImpresora(ImpresoraActual(), this);
        MostrarDestino();
    });
}

void frmQVImp::cmdCancelar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImp.cmdCancelar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        // Leaves the print job untouched, as the options are stored on OK alone.
        reject();
    });
}
