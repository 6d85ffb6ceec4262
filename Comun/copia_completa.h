#pragma once

#include <filesystem>
#include <system_error>

namespace Comun {

// Copies a regular file through a temporary file beside the target (the
// target's name plus ".copiando"), puts it on the disk and renames it into
// place, so that the target is either as it was or complete, even if the
// process dies midway. The copy has the source's access bits. The temporary
// file is always made new, never opened through a link or over a file that
// is there: a regular file left by an interrupted copy is removed first, and
// anything else under that name stays as it is and makes the copy fail with
// "file exists". False when the source is no regular file or the copy fails;
// nothing of the copy is left then, and `fallo` holds what the system answered.
bool CopiarCompleto(const std::filesystem::path& origen, const std::filesystem::path& destino,
                    std::error_code& fallo);

// The temporary file that CopiarCompleto writes for `destino`.
std::filesystem::path CopiaEnCurso(const std::filesystem::path& destino);

}  // namespace Comun
