#pragma once

namespace GeneralQV {

// While a task window is open: the declarant and utility menus and every
// toolbar button but help are off, and the recent declarants hidden.
void Deshabilitar_menu();

// Back to the idle state: the commands on, those that need a declarant only
// when there is one, and the four newest declarants as direct entries.
void Habilitar_menu();

}  // namespace GeneralQV
