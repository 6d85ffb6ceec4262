#pragma once

#include <cstdint>

#include "Comun/variant.h"

// What the export carries from the selection window to the file window, and
// the declarant being written.
class cQVExportaciones {
public:
    // FilaDeclaranteLeida of the declarant being written.
    Comun::Variant vBufferDeclarante;
    // The keys to export, (0 To n - 1), in the order of the export list.
    Comun::Variant vBufferDtes;

    // Loads the declarant with that key into vBufferDeclarante.
    void DeclaranteAExportar(std::int32_t clave);
};

// The program's one export state, created at first use.
cQVExportaciones& gExportaciones();
