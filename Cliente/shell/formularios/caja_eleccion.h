#pragma once

class QComboBox;

namespace GeneralQV {

// A combo box whose entry changes only when the user means it: the mouse
// wheel passing over it never changes it, and, unless `conTeclado`, neither
// do the keys; the keys that open its list and move the focus still work.
void CajaDeEleccion(QComboBox* caja, bool conTeclado);

}  // namespace GeneralQV
