#include "Cliente/impresion/dialogo_impresora.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrinter>

#include "Cliente/impresion/ajustes_impresora.h"
#include "Cliente/impresion/archivo_pdf.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Comun/ganchos.h"

namespace {

// The file that Qt's dialog gives its printer for the name typed: a relative
// name is taken from the home folder.
QString FicheroDeSalida(const QString& escrito) {
    return QDir::isRelativePath(escrito) ? QDir::homePath() + QLatin1Char('/') + escrito : escrito;
}

// Puts the program's look at the output file in place of Qt's check, which
// the dialog's "Print" runs and which opens the file. A printer keeps Qt's
// own check of its options. False when the dialog is not built as expected.
bool ComprobarFicheroAntesQueQt(QPrintDialog& dialogo) {
    auto* botones = dialogo.findChild<QDialogButtonBox*>();
    auto* fichero = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!botones || !fichero || !QObject::disconnect(botones, &QDialogButtonBox::accepted, &dialogo, nullptr))
        return false;
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, [&dialogo, fichero] {
        if (!fichero->isEnabled()) {
            // A printer: Qt's check, a slot of its dialog reached by name.
            if (!QMetaObject::invokeMethod(&dialogo, "_q_checkFields")) dialogo.accept();
            return;
        }
        const QString ruta = FicheroDeSalida(fichero->text());
        const QString problema = ProblemaArchivo(ruta);
        if (problema.isEmpty())
            dialogo.accept();
        else
            GeneralQV::Mensaje(TextoSinImprimirEnArchivo(ruta, problema), dialogo.windowTitle(), true);
    });
    return true;
}

}  // namespace

void ElegirImpresora(QPrinter& impresora, QWidget* padre) {
    if (GeneralQV::PuntosModales::Responder(QStringLiteral("QPrintDialog"), {impresora.printerName()})) return;
    // The user works in the dialog with the normal pointer.
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
    // Qt's dialog sets the printer it is given as it is built and at every
    // pick in its list, cancelled or not: it works on a copy of the settings,
    // which take its choice only when it is accepted.
    QPrinter eleccion(QPrinter::HighResolution);
    AjustesImpresora::CopiarEleccion(impresora, eleccion);
    QPrintDialog dialogo(&eleccion, padre);
    // As it is built it also sets a printer over a PDF file chosen before:
    // the file is what it offers.
    if (!impresora.outputFileName().isEmpty()) eleccion.setOutputFormat(QPrinter::PdfFormat);
    if (!ComprobarFicheroAntesQueQt(dialogo)) dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialogo.exec() == QDialog::Accepted) AjustesImpresora::CopiarEleccion(eleccion, impresora);
}
