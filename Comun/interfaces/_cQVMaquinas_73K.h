#pragma once

#include <cstdint>
#include <string>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// The machines of the form-73K declarations.
class _cQVMaquinas_73K : public _Rutas {
public:
    // The form-073 detail record, as cQVDeclaraciones loads it.
    virtual Variant CargarDeclaracion(const std::int32_t& lngCSCI) = 0;
    virtual std::int32_t NumeroMaquinas(const std::int32_t& NumSec) = 0;
    virtual Variant ObtenerMaquinas_73K(const std::int32_t& lngCSCD = 0) = 0;
    virtual void EliminarMaquinas_73K(const std::int32_t& lngCSMA, const std::int32_t& lngCSCD) = 0;
    virtual void EliminarTodasLasMaquinas_73K(const std::int32_t& lngCSCD) = 0;
    // Inserts the machine when its key is 0, else updates it; returns its key.
    // Error RegistroEliminado when the machine to update, or for an insert its
    // declaration, is no longer stored.
    virtual std::int32_t GuardarMaquinas(const Variant& vBufferResultado) = 0;
    virtual void BorrarAltaBaja(const std::int32_t& lngCSCD) = 0;
    // Whether another machine of the declaration has the permit.
    virtual bool MaquinaRepetida(const std::int32_t& lngCSCD, const std::string& strPermiso,
                                 const std::int32_t& lngCSMA) = 0;
};

}  // namespace Comun
