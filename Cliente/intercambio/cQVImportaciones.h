#pragma once

#include <cstdint>

#include "Comun/variant.h"

// Carries the line being stored to the data server and, at the end of a run,
// the run's counters back to the import window.
class cQVImportaciones {
public:
    // While a line is stored, its FilaDeclaranteImportada; after a run, its
    // ResultadoImportacion (0 To 8): imported, incorrect, replaced, ignored,
    // total, then zeros.
    Comun::Variant vBufferImportados;

    // Stores the record of vBufferImportados: a new declarant for key 0, else
    // over the declarant with that key.
    void ImportarDeclarante(std::int32_t clave);
};

// The program's one import state, created at first use.
cQVImportaciones& gImportaciones();
