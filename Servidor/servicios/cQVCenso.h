/*
 * Declares the census service, which keeps no fields of its own: what a call needs comes in its
 * arguments, and the calls can be made in any order.
 */
#pragma once

#include "../../Comun/interfaces/_cQVCenso.h"
#include "../ConRutas.h"

namespace Veldat {

class cQVCenso : public ConRutas<Comun::_cQVCenso> {
public:
    Comun::Variant ObtenerListaCenso(const std::int32_t& lngNumDte = 0) override;
    Comun::Variant ObtenerListaCensoTeorico(const std::int32_t& lngNumDte, const std::int32_t& lngEjercicio,
                                            const std::int16_t& intPeriodo, Comun::Variant& vBufferIncidencias,
                                            Comun::Variant& vBuffercenso) override;
    // Expects the row in elements 0 to 14 and, when `blnNueva` is false, the stored NUMPER in
    // element 15. The result is 0; failures come as exceptions.
    std::int32_t GuardarRegCenso(const Comun::Variant& vBufferResultado, const bool& blnNueva) override;
    Comun::Variant ObtenerRegCenso(const std::int32_t& lngNumDte, const std::string& strNumPer) override;
    void EliminarRegCenso(const std::int32_t& lngDte, const std::string& strNumPer) override;
    void EliminarCenso(const std::int32_t& lngDte) override;
    std::int32_t NumeroDeRegCenso(const std::int32_t& lngDte) override;
};

}  // namespace Veldat
