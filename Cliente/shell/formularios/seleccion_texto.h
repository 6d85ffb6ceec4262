#pragma once

class QLineEdit;

namespace GeneralQV {

// Selects the whole text of a box (a text box or the numeric box) when it gets the focus.
void SeleccionarTexto(QLineEdit* caja);

}  // namespace GeneralQV
