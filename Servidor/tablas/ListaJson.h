#pragma once

#include <ranges>
#include <string>

namespace Veldat {

// Whole numbers as one parameter of a statement, a JSON array that json_each
// reads, however many they are.
template <std::ranges::input_range Numeros>
std::string ListaJson(Numeros&& numeros) {
    std::string lista = "[";
    for (const auto numero : numeros) {
        if (lista.size() > 1) lista += ',';
        lista += std::to_string(numero);
    }
    return lista + ']';
}

}  // namespace Veldat
