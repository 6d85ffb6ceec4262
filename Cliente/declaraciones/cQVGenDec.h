#pragma once

#include <cstdint>

#include "Comun/variant.h"

// The declaration context: the form in use, and the source and target of a
// generation or a batch print.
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
    // The source rows (key, permit; rows from 1), or Null.
    Comun::Variant vBufferDec;

    // The latest year and quarter with form-073 declarations of the current
    // declarant, who must have some.
    void InicializarDatos();
    void ObtenerEjerPerMax();
    // The current declarant's declarations of EjerDec and PerDec into vBufferDec.
    void CargarDecDesdeAntiguas();
};

// The program's one declaration context.
cQVGenDec& gGenDec();
