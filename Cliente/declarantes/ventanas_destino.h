#pragma once

// The list windows that the declarant windows and the form choice hand over
// to. Each shows its window and answers true; a window that this version
// does not have yet is said to be unavailable, and the answer is false.
namespace Destinos {

// frmQVListaDeclaraciones: the current declarant's form-073 declarations.
bool MostrarListaDeclaraciones();
// frmQVListaDeclaraciones_73K: its form-73K declarations.
bool MostrarListaDeclaraciones_73K();
// frmQVListaCenso: its census.
bool MostrarListaCenso();

}  // namespace Destinos
