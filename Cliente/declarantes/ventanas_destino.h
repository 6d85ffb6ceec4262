#pragma once

#include <cstdint>

// The windows that the declarant windows, the form choice and the lists hand
// over to. Each `Mostrar…` and `Editar…` shows its window and answers true.
namespace Destinos {

// frmQVListaDeclaraciones: the current declarant's form-073 declarations.
bool MostrarListaDeclaraciones();
// frmQVListaDeclaraciones_73K: its form-73K declarations.
bool MostrarListaDeclaraciones_73K();
// frmQVListaCenso: its census.
bool MostrarListaCenso();
// frmQVDeclarante on the current declarant; it returns to the window of the
// return code `procedencia` when it closes.
bool EditarDeclarante(std::int32_t procedencia);
// frmQVListaDeclarantes in the mode that opens a declarant, whichever mode it
// was last shown in.
void MostrarSelectorDeclarantes();

}  // namespace Destinos
