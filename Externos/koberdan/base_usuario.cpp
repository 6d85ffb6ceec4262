#include "base_usuario.h"

#include <filesystem>

#include "base_sqlite.h"

namespace Koberdan {

bool EsBaseDeUsuario(const std::string& ruta) {
    // Only a regular file is opened: opening a FIFO, say, would wait for a writer forever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) return false;
    static const char* const kTablas[] = {"T00_GENERAL",     "T01_DECLARANTES",       "T02_RelacionDeclaraciones",
                                          "T03_DECLARACIONES", "T04_CENSO", "T05_DECLARACIONES_73K",
                                          "T06_MAQUINAS_73K"};
    BaseSqlite base(ruta, false);
    if (!base.Abierta() || base.Valor("PRAGMA integrity_check") != "ok") return false;
    for (const char* tabla : kTablas)
        if (!base.Valor("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {tabla}))
            return false;
    return base.Valor("SELECT 1 FROM T00_GENERAL LIMIT 1").has_value();
}

}  // namespace Koberdan
