#pragma once

#include <QIcon>

namespace GeneralQV {

// The program's own icon, a drawing of the emblem's shield.
QIcon IconoPrograma();

// What every window of the program shares, its own and Qt's, set once on the
// application before the first window: the program's icon in every title
// bar, list rows high enough for their text, modal dialogs that never stay
// minimised (the window manager would hide them with the program waiting on
// them), file dialogs prepared as the program shows them, and Qt's other
// dialogs fixed at their contents' size as the program's own are.
void AplicarAparienciaPrograma();

}  // namespace GeneralQV
