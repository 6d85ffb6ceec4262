#pragma once

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

class _cQVGeneral : public _Rutas {
public:
    // The recent declarants, newest first, or Null when there is none.
    virtual Variant ExisteDec() = 0;
};

}  // namespace Comun
