#pragma once

#include <functional>

namespace GeneralQV {

// Ends the program at once, unloading nothing: the upgrade asked for it.
void TerminarPrograma();

// Puts another ending in place of the real one (tests); an empty function
// restores the real one.
void PonerTerminarPrograma(std::function<void()> terminar);

}  // namespace GeneralQV
