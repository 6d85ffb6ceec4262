/*
 * Declares the class that looks up, saves and deletes a declarant's declarations behind the
 * Comun::_cQVelDeclaraciones interface, which it takes through ConRutas. It adds no fields of its
 * own, so each call gets what it needs from its arguments.
 */
#pragma once

#include "../../Comun/interfaces/_cQVelDeclaraciones.h"
#include "../ConRutas.h"

namespace Veldat {

class cQVelDeclaraciones : public ConRutas<Comun::_cQVelDeclaraciones> {
public:
    std::int32_t NumeroDeclaraciones(const std::int32_t& lngNumSec, const std::int32_t& lngEjercicio,
                                     const std::int16_t& intPeriodo) override;
    bool TieneDeclaraciones(const std::int32_t& SecDte) override;
    // Takes the key of one list row, whereas BorrarRelDeclaraciones takes the declarant's key and
    // goes through that declarant's whole list.
    void EliminarRelDeclaracion(const std::int32_t& lngSecCscI) override;
    Comun::Variant ObtenerRelDeclaraciones(const std::int32_t& lngNumSec) override;
    std::int32_t GuardarDeclaraciones(const Comun::Variant& vBuffer) override;
    bool DecDuplicadas(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio, const std::int16_t& intPeriodo,
                       const std::string& strNumPer) override;
    bool DecDuplicadasConDetalle(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio,
                                 const std::int16_t& intPeriodo, const std::string& strNumPer) override;
    // Returns the key of the list row that holds the detail, whether that row is new or was
    // already there without one.
    std::int32_t GuardarDeclaracionCompleta(const Comun::Variant& vCabecera, const Comun::Variant& vDetalle) override;
    void BorrarRelDeclaraciones(const std::int32_t& lngSecDte) override;
    Comun::Variant CargarDec(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                             const std::int16_t& intPeriodo) override;
    Comun::Variant CargarDecConDetalle(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                                       const std::int16_t& intPeriodo) override;
};

}  // namespace Veldat
