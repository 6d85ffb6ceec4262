#include "regla_puestos.h"

#include <limits>

#include "Comun/error_ejecucion.h"
#include "Comun/variant.h"

namespace ReglaPuestos {

namespace {

std::int32_t Entero32(std::int64_t valor) {
    if (valor < std::numeric_limits<std::int32_t>::min() || valor > std::numeric_limits<std::int32_t>::max())
        Comun::LanzarError(Comun::Errores::Desbordamiento, "Desbordamiento");
    return static_cast<std::int32_t>(valor);
}

}  // namespace

std::int32_t Importe(std::int16_t puestos, std::int32_t importeUnPuesto) {
    if (puestos <= 1) return importeUnPuesto;
    // Each step rounded to double in this order: the last hundredth of the
    // delivered amounts depends on it (3 places of 0.25 give 0.58, not 0.57).
    const double adicionales = static_cast<double>(puestos - 2);
    const double doble = static_cast<double>(Entero32(2 * static_cast<std::int64_t>(importeUnPuesto)));
    double t = adicionales * 0.15;
    t = t * doble;
    t = t + doble;
    return Comun::Variant(t).CLng();  // nearest, ties to even
}

std::int32_t Total(std::int32_t cuota, std::int32_t recargo) {
    return Entero32(static_cast<std::int64_t>(cuota) + recargo);
}

}  // namespace ReglaPuestos
