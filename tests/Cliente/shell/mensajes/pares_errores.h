#pragma once

#include <utility>
#include <vector>

#include "Comun/variant.h"

namespace Pruebas {

// The (group, code) pairs of an error buffer, in buffer order.
inline std::vector<std::pair<int, int>> Pares(const Comun::Variant& errores) {
    std::vector<std::pair<int, int>> pares;
    if (!errores.EsArreglo() || errores(0, 0).EsEmpty()) return pares;
    for (int i = 0; i <= errores.UBound(2); ++i) pares.emplace_back(errores(0, i).CLng(), errores(1, i).CLng());
    return pares;
}

}  // namespace Pruebas
