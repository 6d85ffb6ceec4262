#pragma once

// The program's wiring: the one place that knows every subsystem. It installs
// the main window's commands, the navigation between task windows and who
// hears that the current declarant changed. Done once, before the main window
// opens.
namespace Programa {

void Cablear();

// Its parts, each in the file of its name.
void InstalarAvisos();
void InstalarComandosTareas();
void InstalarDestinos();
void InstalarSalidasLista();
void InstalarSalidas73K();

}  // namespace Programa
