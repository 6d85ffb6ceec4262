/*
 * Gets the path of a file to open from a modal point's answer or, without one, from Qt's file
 * dialog.
 */
#include "dialogo_fichero.h"

#include <QFileDialog>

#include "puntos_modales.h"

namespace GeneralQV {

QString AbrirFichero(QWidget* propietaria, const PeticionFichero& peticion) {
    if (auto respuesta = PuntosModales::Responder(
            QStringLiteral("DialogoFichero"),
            {peticion.titulo, peticion.fichero, peticion.filtro, peticion.carpeta, peticion.extension})) {
        const QString elegido = respuesta->toString();
        return elegido.isEmpty() ? peticion.fichero : elegido;
    }
    QFileDialog dialogo(propietaria, peticion.titulo, peticion.carpeta, peticion.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(peticion.extension);
    dialogo.selectFile(peticion.fichero);
    // A cancel gives back the proposed name exactly as it came, with no folder added, whereas an
    // accepted choice is a full path.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return peticion.fichero;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace GeneralQV
