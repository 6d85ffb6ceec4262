#pragma once

namespace GeneralQV {

// Qt's own texts (standard buttons, file and print dialogs) in the current
// language: Qt's Spanish, or our Basque, which Qt lacks. Replaces what the
// previous language installed; follows every change of the language code.
// Numbers, amounts and the dates of Qt's dialogs take the conventions of the
// language in Spain too (comma decimals, point thousands), whatever the
// system's locale: the program's users file Spanish tax forms.
void TraducirQt();

}  // namespace GeneralQV
