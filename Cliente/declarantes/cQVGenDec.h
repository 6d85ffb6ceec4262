#pragma once

#include <cstdint>

#include "Comun/variant.h"

// The declaration context: which form the user works with, and the source
// and target of a generation or a batch print.
class cQVGenDec {
public:
    // 0 form 073, 1 form 73K.
    std::int32_t Declaracion = 0;
    // Source of a generation: true earlier declarations, false the census.
    bool Antiguas = false;
    std::int16_t EjerDec = 0;
    std::int16_t PerDec = 0;
    std::int16_t EjerDecACrear = 0;
    std::int16_t PerDecACrear = 0;
    // The source rows, from 1: a ListaDecPeriodo (0 key, 1 permit number) or
    // the census list; Null when there are none.
    Comun::Variant vBufferDec;

    // EjerDec and PerDec become the latest exercise and quarter of the current
    // declarant's form-073 declarations; the declarant must have some.
    void InicializarDatos();
    void ObtenerEjerPerMax();
    // Loads the current declarant's declarations of EjerDec and PerDec;
    // `fuentes`, only those with their detail, the sources of a generation.
    void CargarDecDesdeAntiguas(bool fuentes = false);
};

// The program's one declaration context, created at first use.
cQVGenDec& gGenDec();
