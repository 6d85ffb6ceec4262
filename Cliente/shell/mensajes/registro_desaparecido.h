#pragma once

#include <QString>

#include <functional>

namespace GeneralQV {

// Runs `trabajo`, a read or a save: true when a record that it named is no
// longer stored (another copy of the program deleted it meanwhile), false
// when it was done; any other error is raised.
bool RegistroDesaparecido(const std::function<void()>& trabajo);

// In the program's message box, in the current language, with `titulo`: the
// record the user chose no longer exists, perhaps deleted by another copy of
// the program.
void AvisarRegistroDesaparecido(const QString& titulo);
// The same for a save: what the user entered was not saved, and why.
void AvisarNoGuardado(const QString& titulo);

}  // namespace GeneralQV
