#pragma once

// What is on screen, for the steps' waits and for the messages of a failed
// step: the main window, and the windows described with their texts.

#include <QString>

class QWidget;

namespace Escenario {

// The program's main window, or none.
QWidget* VentanaPrincipal();
// A window by class, name and title, with the texts it shows.
QString Describir(QWidget* ventana);
// Every window shown, the task windows of the main window included.
QString Pantalla();

}  // namespace Escenario
