#pragma once

#include <cstdint>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// The detail of form-073 declarations and the form-73K declarations.
class _cQVDeclaraciones : public _Rutas {
public:
    virtual Variant CargarDeclaracion(const std::int32_t& lngCSCI) = 0;
    virtual std::int32_t NumeroDeclaraciones(const std::int32_t& NumSec) = 0;
    virtual std::int32_t NumeroDeDeclaraciones_73K(const std::int32_t& lngNumSec,
                                                   const std::int32_t& lngEjercicio = 0,
                                                   const std::int16_t& intPeriodo = 0) = 0;
    // Inserts the detail row when blnNueva, else updates it; returns 0.
    virtual std::int32_t GuardarDeclaracion(const Variant& vBufferResultado, const bool& blnNueva) = 0;
    // Inserts the declaration when its key is 0, else updates it; returns its key.
    virtual std::int32_t GuardarDeclaracion_73K(const Variant& vBufferResultado) = 0;
    virtual Variant ObtenerDeclaraciones_73K(const std::int32_t& lngNumSec = 0) = 0;
    virtual void EliminarDeclaraciones(const std::int32_t& lngSecCscI) = 0;
    // Deletes the declaration with its machines.
    virtual void EliminarDeclaraciones_73K(const std::int32_t& lngCSCD) = 0;
    virtual void BorrarDeclaraciones_73K(const std::int32_t& lngCSDE) = 0;
};

}  // namespace Comun
