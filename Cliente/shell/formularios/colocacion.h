#pragma once

#include <cstdint>

class QWidget;

namespace GeneralQV {

// Gives a child window of the main window a new size (twips, 0 keeps each
// measure) and centres it in the main window, below its toolbar.
void PosicionaFormulario(QWidget* ventana, std::int32_t ancho, std::int32_t alto);

}  // namespace GeneralQV
