#pragma once

#include <QMessageBox>
#include <QString>

namespace GeneralQV {

// The platform's message box with one OK button and plain text, over the
// window `padre` (none: the screen), for the few notices that do not use the
// program's own message box. A modal point: the question is the text, the
// title and the icon's number.
void AvisoPlataforma(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono);

}  // namespace GeneralQV
