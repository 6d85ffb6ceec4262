#pragma once

// The declaration lists that the census windows return to. Each shows its
// list and answers true; a list that this version does not have yet is said
// to be unavailable, and the answer is false.
namespace RegresoCenso {

// frmQVListaDeclaraciones: the current declarant's form-073 declarations.
bool MostrarListaDeclaraciones();
// frmQVListaDeclaraciones_73K: its form-73K declarations.
bool MostrarListaDeclaraciones_73K();

}  // namespace RegresoCenso
