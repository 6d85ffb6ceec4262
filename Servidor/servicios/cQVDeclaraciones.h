#pragma once

#include "../../Comun/interfaces/_cQVDeclaraciones.h"
#include "../ConRutas.h"
#include "../tablas/cQVT03.h"

namespace Veldat {

// Form-073 detail rows (cQVDeclaraciones.cpp) and form-73K declarations
// (cQVDeclaraciones_73K.cpp), one public class as the program knows it.
class cQVDeclaraciones : public ConRutas<Comun::_cQVDeclaraciones> {
public:
    Comun::Variant CargarDeclaracion(const std::int32_t& lngCSCI) override;
    std::int32_t NumeroDeclaraciones(const std::int32_t& NumSec) override;
    std::int32_t NumeroDeDeclaraciones_73K(const std::int32_t& lngNumSec, const std::int32_t& lngEjercicio,
                                           const std::int16_t& intPeriodo) override;
    std::int32_t GuardarDeclaracion(const Comun::Variant& vBufferResultado, const bool& blnNueva) override;
    std::int32_t GuardarDeclaracion_73K(const Comun::Variant& vBufferResultado) override;
    std::int32_t GuardarDeclaracionConMaquinas_73K(const Comun::Variant& vDeclaracion, Comun::Variant& vMaquinas,
                                                   const std::int16_t& intGuardadas) override;
    Comun::Variant ObtenerDeclaraciones_73K(const std::int32_t& lngNumSec) override;
    void EliminarDeclaraciones(const std::int32_t& lngSecCscI) override;
    void EliminarDeclaraciones_73K(const std::int32_t& lngCSCD) override;
    void BorrarDeclaraciones_73K(const std::int32_t& lngCSDE) override;

    // Deletes the detail row of a declaration inside an operation that has
    // the database open; a failure carries the label of EliminarDeclaraciones.
    static void BorrarDetalle(std::int32_t csci);
    // A detail row from a FilaDeclaracion073, every element converted before
    // anything is written, so that a bad or short record fails with nothing stored.
    static cQVT03 FilaDetalle(const Comun::Variant& registro);
};

}  // namespace Veldat
