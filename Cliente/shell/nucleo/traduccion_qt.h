#pragma once

namespace GeneralQV {

// Qt's own texts (standard buttons, file and print dialogs) in the current
// language: Qt's Spanish, or our Basque, which Qt lacks. Replaces what the
// previous language installed; follows every change of the language code.
void TraducirQt();

}  // namespace GeneralQV
