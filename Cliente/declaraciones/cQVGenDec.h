#pragma once

#include <cstdint>

#include "Comun/variant.h"

// The declaration context: which form the user works with and the exercise,
// quarter and form-073 declarations offered as a source by the generation
// and batch print windows.
class cQVGenDec {
public:
    // 0 form 073, 1 form 73K.
    std::int32_t Declaracion = 0;
    std::int16_t EjerDec = 0;
    std::int16_t PerDec = 0;
    // ListaDecPeriodo last loaded: rows from 1, (0 key, 1 permit number); or Null.
    Comun::Variant vBufferDec;

    // EjerDec and PerDec become the latest exercise and quarter of the current
    // declarant's form-073 declarations.
    void InicializarDatos();
    // Loads the current declarant's declarations of EjerDec and PerDec.
    void CargarDecDesdeAntiguas();
};

// The program's one declaration context, created at first use.
cQVGenDec& gGenDec();
