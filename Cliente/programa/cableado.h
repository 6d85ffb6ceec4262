#pragma once

// The program's wiring: the one place that knows every subsystem. It installs
// each form's fields for the binder, the main window's commands, the
// navigation between task windows, and what hears that the current declarant
// or its list of declarations changed. Done once, before the main window opens.
namespace Programa {

void Cablear();

// Its parts, each in the file of its name.
void InstalarAvisos();
void InstalarComandosTareas();
void InstalarDestinos();
// The exits of the form-073 and form-73K lists.
void InstalarSalidas();

}  // namespace Programa
