#pragma once

#include <cstdint>
#include <functional>

// The windows that the declarant windows, the form choice and the lists hand
// over to. Each `Mostrar…` and `Editar…` shows its window and answers true.
// The windows that call them do not know each other: the program's wiring
// installs the real windows at start.
namespace Destinos {

// frmQVListaDeclaraciones: the current declarant's form-073 declarations.
inline std::function<bool()> MostrarListaDeclaraciones;
// frmQVListaDeclaraciones_73K: its form-73K declarations.
inline std::function<bool()> MostrarListaDeclaraciones_73K;
// frmQVListaCenso: its census.
inline std::function<bool()> MostrarListaCenso;
// frmQVDeclarante on the current declarant; it returns to the window of the
// return code `procedencia` when it closes. A declarant that is no longer
// stored is said gone, and the declarant chooser is shown instead.
inline std::function<bool(std::int32_t procedencia)> EditarDeclarante;
// frmQVListaDeclarantes in the mode that opens a declarant, whichever mode it
// was last shown in.
inline std::function<void()> MostrarSelectorDeclarantes;
// frmQVOptDecl, the choice of form for the current declarant, modal over the
// main window.
inline std::function<void()> MostrarEleccionFormulario;

}  // namespace Destinos
