#pragma once

#include "Comun/variant.h"

// Between a field as held (a number, possibly 0, empty or Null) and as an edit
// box shows it. A failure is raised again with the routine's name and a line break.
namespace GeneralQV {

// Empty text or Empty -> 0; anything else unchanged.
Comun::Variant BC(const Comun::Variant& valor);
// Empty text or Empty -> 1; anything else unchanged.
Comun::Variant BU(const Comun::Variant& valor);
// A value equal to zero (0, or a text that reads as 0) -> 1; anything else unchanged.
Comun::Variant NU(const Comun::Variant& valor);
// A number whose trimmed text reads as zero (0, 00, -0, "0,00") -> empty text;
// any other number unchanged, Null unchanged; a text that is no number is error 13.
Comun::Variant CB(const Comun::Variant& valor);
// Null -> empty text; anything else unchanged.
Comun::Variant NB(const Comun::Variant& valor);

}  // namespace GeneralQV
