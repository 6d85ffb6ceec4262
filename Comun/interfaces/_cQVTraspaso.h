#pragma once

#include <string>

#include "../objeto.h"

namespace Comun {

// Brings a user database of an earlier structure to the current one. Its
// paths are its own, not the ones that the thread's objects share.
class _cQVTraspaso : public IObjeto {
public:
    // Accepted and not used.
    virtual void mdblec(const std::string& ruta) = 0;
    // The user database file to upgrade.
    virtual void mdbmod(const std::string& ruta) = 0;
    // Folder, with its trailing separator, that receives the safety copy.
    virtual void mdbPath(const std::string& ruta) = 0;
    // True when the safety copy failed and the program must not go on;
    // false when the upgrade ran to its end.
    virtual bool Traspaso() = 0;
};

}  // namespace Comun
