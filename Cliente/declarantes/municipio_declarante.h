#pragma once

class QWidget;

namespace GeneralQV {

// Switches the declarant editor's municipality between a code from the list
// (home province) and a name typed by hand (any other province).
void HabilitarMunicipio(QWidget* editor);

}  // namespace GeneralQV
