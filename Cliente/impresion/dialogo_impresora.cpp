#include "Cliente/impresion/dialogo_impresora.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrinter>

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
    QPrintDialog dialogo(&impresora, padre);
    if (!ComprobarFicheroAntesQueQt(dialogo)) dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialogo.exec();
}
