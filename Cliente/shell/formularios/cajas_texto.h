#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace GeneralQV {

// Runs `accion` whenever the user changes the text of `caja`, however the
// change comes: typed, pasted (menu, Ctrl+V, Shift+Insert, middle button),
// dropped, cut, deleted from the box's menu, undone or redone. A text the
// program puts in the box itself does not run it. The numeric box runs it
// once it holds a number again.
void AlCambiarTexto(QLineEdit* caja, std::function<void()> accion);

// Shows `texto` whole in `caja`: the box's maximum length bounds what the
// user types, never a value the program shows, which would otherwise reach
// the record cut short at the next binding. A box that already shows the
// text is left as it is.
void MostrarTexto(QLineEdit* caja, const QString& texto);

}  // namespace GeneralQV
