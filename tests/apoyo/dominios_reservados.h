#pragma once

#include <string>

namespace Pruebas {

// Whether a host name lies under a domain reserved for examples (RFC 2606):
// the top-level name "example" or the names example.org, example.com and
// example.net. The authority's addresses are placeholders of this kind.
inline bool DominioReservado(const std::string& servidor) {
    for (const std::string dominio : {"example", "example.org", "example.com", "example.net"})
        if (servidor == dominio || servidor.ends_with("." + dominio)) return true;
    return false;
}

}  // namespace Pruebas
