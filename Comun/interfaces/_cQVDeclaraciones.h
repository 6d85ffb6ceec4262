#pragma once

#include <cstdint>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// What a store of a form-73K declaration does with the machines it holds.
enum MaquinasGuardadas73K : std::int16_t {
    kMaquinasQuedan = 0,
    kMaquinasSinMarca = 1,  // they stay, with their marks blanked
    kMaquinasBorradas = 2,
};

// The detail of form-073 declarations and the form-73K declarations.
class _cQVDeclaraciones : public _Rutas {
public:
    virtual Variant CargarDeclaracion(const std::int32_t& lngCSCI) = 0;
    virtual std::int32_t NumeroDeclaraciones(const std::int32_t& NumSec) = 0;
    virtual std::int32_t NumeroDeDeclaraciones_73K(const std::int32_t& lngNumSec,
                                                   const std::int32_t& lngEjercicio = 0,
                                                   const std::int16_t& intPeriodo = 0) = 0;
    // Inserts the detail row when blnNueva, else updates it; returns 0. Error
    // RegistroEliminado when the declaration's list row, or for an update its
    // detail row, is no longer stored.
    virtual std::int32_t GuardarDeclaracion(const Variant& vBufferResultado, const bool& blnNueva) = 0;
    // Inserts the declaration when its key is 0, else updates it; returns its
    // key. Error RegistroEliminado when the declaration, or for an insert its
    // declarant, is no longer stored.
    virtual std::int32_t GuardarDeclaracion_73K(const Variant& vBufferResultado) = 0;
    // Stores a form-73K declaration and what changes of its machines in one
    // transaction: vDeclaracion (FilaDeclaracion73K) as GuardarDeclaracion_73K
    // does; then the machines it held, as intGuardadas says (MaquinasGuardadas73K);
    // then the rows 1 to n of vMaquinas (none when it is no array), laid out
    // as the machine list's rows (key, declaration key, permit, mark letter),
    // under that declaration's key whatever their column 1 holds: each
    // inserted when its key is 0, else updated; then the machine total. The
    // keys of the inserted machines are written into their column 0. Returns
    // the declaration's key. A declaration or a machine to update that is no
    // longer stored, or a declarant gone for a new declaration, is error
    // RegistroEliminado, and nothing is written.
    virtual std::int32_t GuardarDeclaracionConMaquinas_73K(const Variant& vDeclaracion, Variant& vMaquinas,
                                                           const std::int16_t& intGuardadas) = 0;
    virtual Variant ObtenerDeclaraciones_73K(const std::int32_t& lngNumSec = 0) = 0;
    virtual void EliminarDeclaraciones(const std::int32_t& lngSecCscI) = 0;
    // Deletes the declaration with its machines.
    virtual void EliminarDeclaraciones_73K(const std::int32_t& lngCSCD) = 0;
    virtual void BorrarDeclaraciones_73K(const std::int32_t& lngCSDE) = 0;
};

}  // namespace Comun
