#pragma once

#include <initializer_list>
#include <optional>

#include "Comun/error_ejecucion.h"
#include "Comun/variant.h"

namespace Pruebas {

// A one-dimensional record v(0 To n - 1) with the values given, as the
// program builds the records that it hands to the server.
inline Comun::Variant Registro(std::initializer_list<Comun::Variant> valores) {
    Comun::Variant registro = Comun::Variant::Arreglo(0, static_cast<int>(valores.size()) - 1);
    int i = 0;
    for (const auto& valor : valores) registro(i++) = valor;
    return registro;
}

// The run-time error that a call raises, or nothing when it succeeds.
template <typename Llamada>
std::optional<Comun::ErrorEjecucion> ErrorDe(Llamada&& llamada) {
    try {
        llamada();
    } catch (const Comun::ErrorEjecucion& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace Pruebas
