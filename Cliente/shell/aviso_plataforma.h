#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>

namespace GeneralQV {

// The platform's message box with one OK button and plain text, over the
// window `padre` (none: the screen), for the few notices that do not use the
// program's own message box.
void AvisoPlataforma(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono);

using FuncionAviso =
    std::function<void(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono)>;

// Puts another box in place of the real one (tests); an empty function
// restores the real one.
void PonerAvisoPlataforma(FuncionAviso aviso);

}  // namespace GeneralQV
