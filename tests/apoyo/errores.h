#pragma once

#include <optional>
#include <string>

#include "Comun/error_ejecucion.h"

namespace Pruebas {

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

// The number of the error that a call raises, 0 when it succeeds.
template <typename Llamada>
int NumeroDeError(Llamada&& llamada) {
    const auto error = ErrorDe(llamada);
    return error ? error->Number : 0;
}

// The description of the error that a call raises, "sin error" when it succeeds.
template <typename Llamada>
std::string DescripcionDeError(Llamada&& llamada) {
    const auto error = ErrorDe(llamada);
    return error ? error->Description : "sin error";
}

}  // namespace Pruebas
