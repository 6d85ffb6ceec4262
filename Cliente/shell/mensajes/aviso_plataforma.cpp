/*
 * Shows a notice in Qt's message box unless a modal point answers first; the error variant only
 * composes the text and passes it on.
 */
#include "Cliente/shell/mensajes/aviso_plataforma.h"

#include "Cliente/shell/mensajes/puntos_modales.h"

namespace GeneralQV {

void AvisoPlataforma(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono) {
    if (PuntosModales::Responder(QStringLiteral("AvisoPlataforma"), {texto, titulo, QString::number(icono)})) return;
    QMessageBox caja(icono, titulo, texto, QMessageBox::Ok, padre);
    // Texts may carry what came from outside: never read them as markup.
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void AvisoError(QWidget* padre, const Comun::ErrorEjecucion& error, const QString& titulo) {
    // The description goes in last, so a "%1" inside it stays as plain text.
    AvisoPlataforma(padre,
                    QStringLiteral("Error %1\n%2").arg(error.Number).arg(QString::fromStdString(error.Description)),
                    titulo, QMessageBox::Critical);
}

}  // namespace GeneralQV
