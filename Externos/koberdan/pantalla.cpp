/*
 * Supplies the replaceable functions that ask for a file, show a message or open an address,
 * together with helpers that prepare their owner window, text and filter. Callers go through
 * pantalla(), so a function replaced there serves the calls that follow.
 */
#include "pantalla.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace Koberdan {

namespace {

QString guardarComo(const PeticionArchivo& peticion) {
    QFileDialog dialogo(peticion.propietaria, peticion.titulo, peticion.propuesta, peticion.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension, so that the file keeps the type of the proposed
    // one.
    dialogo.setDefaultSuffix(QFileInfo(peticion.propuesta).suffix());
    dialogo.selectFile(peticion.propuesta);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

QString abrir(const PeticionArchivo& peticion) {
    return QFileDialog::getOpenFileName(peticion.propietaria, peticion.titulo, peticion.propuesta,
                                        peticion.filtro);
}

void mensaje(QWidget* propietaria, const QString& texto, bool error) {
    QMessageBox caja(error ? QMessageBox::Critical : QMessageBox::Information, QString(), texto,
                     QMessageBox::Ok, propietaria);
    caja.exec();
}

bool abrirDireccion(const QUrl& direccion) {
    // Any other scheme gives false without reaching the desktop.
    return direccion.scheme() == QLatin1String("https") && QDesktopServices::openUrl(direccion);
}

}  // namespace

Pantalla& pantalla() {
    // One set for the whole process, returned by reference so that its members can be replaced.
    static Pantalla actual{guardarComo, abrir, mensaje, abrirDireccion};
    return actual;
}

QWidget* VentanaPropietaria(std::int32_t ventana) {
    if (ventana != 0) {
        // internalWinId does not create a native window, as winId would; a widget that has none
        // yet gives 0 and is passed over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() != 0 && static_cast<std::int32_t>(w->internalWinId()) == ventana) return w;
    }
    return QApplication::activeWindow();
}

QString SegunIdioma(std::int16_t idioma, const char* castellano, const char* euskera) {
    return QString::fromUtf8(idioma == 1000 ? euskera : castellano);
}

// "Copias (*.bak)|*.bak;*.zip" becomes "Copias (*.bak *.zip)"; several pairs are joined with ";;".
QString FiltroQt(const std::string& filtro) {
    const QStringList partes = QString::fromStdString(filtro).split(QLatin1Char('|'));
    QStringList filtros;
    // Parts are read in pairs, so a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        // The description may carry its own pattern list in brackets; Qt reads
        // the patterns from the brackets, so the pattern part takes its place.
        QString descripcion = partes[i].section(QLatin1Char('('), 0, 0).trimmed();
        QStringList patrones = partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        patrones.removeDuplicates();
        filtros << descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtros.join(QStringLiteral(";;"));
}

}  // namespace Koberdan
