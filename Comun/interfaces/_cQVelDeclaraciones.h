#pragma once

#include <cstdint>
#include <string>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// The list of form-073 declarations of every declarant.
class _cQVelDeclaraciones : public _Rutas {
public:
    // Exercise 0 counts every declaration of the declarant, whatever the quarter.
    virtual std::int32_t NumeroDeclaraciones(const std::int32_t& lngNumSec, const std::int32_t& lngEjercicio = 0,
                                             const std::int16_t& intPeriodo = 0) = 0;
    virtual bool TieneDeclaraciones(const std::int32_t& SecDte) = 0;
    // Deletes the declaration with its detail row.
    virtual void EliminarRelDeclaracion(const std::int32_t& lngSecCscI) = 0;
    virtual Variant ObtenerRelDeclaraciones(const std::int32_t& lngNumSec = 0) = 0;
    // Inserts the list row and returns its new key; error RegistroEliminado
    // when its declarant is no longer stored.
    virtual std::int32_t GuardarDeclaraciones(const Variant& vBuffer) = 0;
    virtual bool DecDuplicadas(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio,
                               const std::int16_t& intPeriodo, const std::string& strNumPer) = 0;
    // The same test, counting only declarations that have their detail row.
    virtual bool DecDuplicadasConDetalle(const std::int32_t& lngCSDE, const std::int16_t& intEjercicio,
                                         const std::int16_t& intPeriodo, const std::string& strNumPer) = 0;
    // Writes a declaration whole, in one transaction: the list row of
    // vCabecera (FilaRelDeclaracion073), or the one of those values left
    // without its detail row, and the detail vDetalle (FilaDeclaracion073)
    // under that row's key, whatever its element 0 holds. Returns the key.
    virtual std::int32_t GuardarDeclaracionCompleta(const Variant& vCabecera, const Variant& vDetalle) = 0;
    virtual void BorrarRelDeclaraciones(const std::int32_t& lngSecDte) = 0;
    virtual Variant CargarDec(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                              const std::int16_t& intPeriodo) = 0;
    // The same, of the declarations that have their detail row: the sources
    // of a new quarter.
    virtual Variant CargarDecConDetalle(const std::int32_t& lngDte, const std::int16_t& intEjercicio,
                                        const std::int16_t& intPeriodo) = 0;
};

}  // namespace Comun
