#pragma once

#include <QString>

// The main window's commands that open the task windows of the declarant,
// declaration and import/export work. Each is the one place its command
// leads from the main window.
namespace ComandosTareas {

void NuevoDeclarante();
void AbrirDeclarante();
void BorrarDeclarante();
// `clave`: the declarant key of a recent-declarant entry, as text.
void AbrirDeclaranteReciente(const QString& clave);
void ExportarDeclarantes();
void ImportarDeclarantes();

}  // namespace ComandosTareas
