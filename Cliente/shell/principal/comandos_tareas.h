#pragma once

#include <QString>

#include <functional>

// The main window's commands that open the task windows of the declarant,
// declaration and import/export work. The main window knows none of those
// windows: the program's wiring installs each command at start, the one
// place its command leads from the main window.
namespace ComandosTareas {

inline std::function<void()> NuevoDeclarante;
inline std::function<void()> AbrirDeclarante;
inline std::function<void()> BorrarDeclarante;
// `clave`: the declarant key of a recent-declarant entry, as text.
inline std::function<void(const QString& clave)> AbrirDeclaranteReciente;
inline std::function<void()> ExportarDeclarantes;
inline std::function<void()> ImportarDeclarantes;

}  // namespace ComandosTareas
