#include "Comun/copia_completa.h"

namespace Comun {

namespace fs = std::filesystem;

fs::path CopiaEnCurso(const fs::path& destino) { return fs::path(destino.string() + ".copiando"); }

bool CopiarCompleto(const fs::path& origen, const fs::path& destino) {
    const fs::path temporal = CopiaEnCurso(destino);
    std::error_code ec;
    if (fs::is_regular_file(origen, ec) &&
        fs::copy_file(origen, temporal, fs::copy_options::overwrite_existing, ec) &&
        (fs::rename(temporal, destino, ec), !ec))
        return true;
    fs::remove(temporal, ec);
    return false;
}

}  // namespace Comun
