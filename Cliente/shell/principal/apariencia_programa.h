#pragma once

#include <QIcon>

namespace GeneralQV {

// The program's own icon, a drawing of the emblem's shield.
QIcon IconoPrograma();

// What every window of the program shares, its own and Qt's, set once on the
// application before the first window: the program's icon in every title
// bar, its style (estilo_programa.h), modal dialogs that never stay
// minimised (the window manager would hide them with the program waiting on
// them), file dialogs prepared as the program shows them, Qt's other
// dialogs fixed at their contents' size as the program's own are, a
// selection shown only in the box with the focus, and disabled boxes whose
// values read as clearly as those of any other box.
void AplicarAparienciaPrograma();

}  // namespace GeneralQV
