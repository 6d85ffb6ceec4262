#pragma once

#include <QString>

namespace GeneralQV {

// Inside a catch block: whether the error being handled says that a record
// that a read or a save named is no longer stored (another copy of the
// program deleted it meanwhile).
bool RegistroDesaparecido();

// In the program's message box, in the current language, with `titulo`: the
// record the user chose no longer exists, perhaps deleted by another copy of
// the program.
void AvisarRegistroDesaparecido(const QString& titulo);
// The same for a save: what the user entered was not saved, and why.
void AvisarNoGuardado(const QString& titulo);

}  // namespace GeneralQV
