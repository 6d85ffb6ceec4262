#pragma once

#include <filesystem>
#include <system_error>

namespace Comun {

// Copies a regular file through a temporary file beside the target (the
// target's name plus ".copiando"), puts it on the disk and renames it into
// place, so that the target is either as it was or complete, even if the
// process dies midway. A temporary file left by an interrupted copy is
// overwritten. False when the source is no regular file or the copy fails;
// nothing is left then, and `fallo` holds what the system answered.
bool CopiarCompleto(const std::filesystem::path& origen, const std::filesystem::path& destino,
                    std::error_code& fallo);

// The temporary file that CopiarCompleto writes for `destino`.
std::filesystem::path CopiaEnCurso(const std::filesystem::path& destino);

}  // namespace Comun
