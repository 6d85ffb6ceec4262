#pragma once

#include <QMessageBox>
#include <QString>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

// The platform's message box with one OK button and plain text, over the
// window `padre` (none: the screen), for the few notices that do not use the
// program's own message box. A modal point: the question is the text, the
// title and the icon's number.
void AvisoPlataforma(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono);

// The same box with the critical icon, for an error that ends what was under
// way: "Error", its number and, on the next line, its description.
void AvisoError(QWidget* padre, const Comun::ErrorEjecucion& error, const QString& titulo);

}  // namespace GeneralQV
