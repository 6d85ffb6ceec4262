#pragma once

#include "Comun/variant.h"

// What the export carries from the selection window to the file window, and
// the declarants being written.
class cQVExportaciones {
public:
    // FilaDeclaranteLeida of the last declarant written.
    Comun::Variant vBufferDeclarante;
    // The keys to export, (0 To n - 1), in the order of the export list.
    Comun::Variant vBufferDtes;
    // FilaDeclaranteLeida of each key of the block being written, one column
    // per key: v(0 To 17, 0 To hasta - desde).
    Comun::Variant vBufferBloque;

    // Loads the declarants of the keys vBufferDtes(desde) to
    // vBufferDtes(hasta) into vBufferBloque, in one call of the data server,
    // which fills the block of the call before in its place.
    void DeclarantesAExportar(int desde, int hasta);
};

// The program's one export state, created at first use.
cQVExportaciones& gExportaciones();
