#pragma once

#include <QString>

class QWidget;

namespace GeneralQV {

// What a file dialog is set up with: the title, the proposed file name, the
// filter in Qt's form ("*.txt (*)"), the folder it opens in and the
// extension added to a name typed without one.
struct PeticionFichero {
    QString titulo;
    QString fichero;
    QString filtro;
    QString carpeta;
    QString extension;
};

// The file-open dialog, modal over `propietaria`; a name that does not exist
// yet may be typed. Returns the chosen path, or the proposed file name when
// the user cancels. A test answers at the modal point "DialogoFichero" with
// the path, or with an empty text for a cancel.
QString AbrirFichero(QWidget* propietaria, const PeticionFichero& peticion);

}  // namespace GeneralQV
