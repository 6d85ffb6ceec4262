#pragma once

#include <string>

#include "../objeto.h"

namespace Comun {

// The two path members that most public classes of the data server have first:
// the user database (`mdbmod`) and the reference database (`mdblec`).
class _Rutas : public IObjeto {
public:
    virtual void mdbmod(const std::string& ruta) = 0;
    virtual void mdblec(const std::string& ruta) = 0;
};

}  // namespace Comun
