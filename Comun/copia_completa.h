#pragma once

#include <filesystem>

namespace Comun {

// Copies a regular file through a temporary file beside the target (the
// target's name plus ".copiando") and renames it into place, so that the
// target is either as it was or complete, even if the process dies midway.
// A temporary file left by an interrupted copy is overwritten. False when the
// source is no regular file or the copy fails; nothing is left then.
bool CopiarCompleto(const std::filesystem::path& origen, const std::filesystem::path& destino);

// The temporary file that CopiarCompleto writes for `destino`.
std::filesystem::path CopiaEnCurso(const std::filesystem::path& destino);

}  // namespace Comun
