#pragma once

#include <QStyle>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// The two lists of a selection window (the rows offered and the rows chosen),
// between which the user moves permits one at a time or all at once.
namespace GeneralQV {

// True when the list's current row is also selected.
bool FilaSeleccionada(const QTreeWidget* lista);

// Ascending by permit, with the focus and the current row in view.
void OrdenarPorPermiso(QTreeWidget* lista);

// Moves the current row of `origen` into `destino`, sorted there and left
// unselected. When `siguienteEnOrigen`, the row that takes its place in
// `origen` becomes current and selected; otherwise `origen` keeps no selection.
void MoverFila(QTreeWidget* origen, QTreeWidget* destino, bool siguienteEnOrigen);

// A 16 x 16 icon over the left edge of a button that acts as the button
// while the button is enabled.
QLabel* IconoPulsable(QWidget* padre, const char* nombre, QPushButton* boton, QStyle::StandardPixmap imagen);

}  // namespace GeneralQV
