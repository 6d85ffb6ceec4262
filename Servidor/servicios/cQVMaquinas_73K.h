#pragma once

#include "../../Comun/interfaces/_cQVMaquinas_73K.h"
#include "../ConRutas.h"

namespace Veldat {

// The machines of the form-73K declarations; every insert and delete of
// machines recounts the machine count of their declaration in the same
// transaction.
class cQVMaquinas_73K : public ConRutas<Comun::_cQVMaquinas_73K> {
public:
    Comun::Variant CargarDeclaracion(const std::int32_t& lngCSCI) override;
    std::int32_t NumeroMaquinas(const std::int32_t& NumSec) override;
    Comun::Variant ObtenerMaquinas_73K(const std::int32_t& lngCSCD) override;
    void EliminarMaquinas_73K(const std::int32_t& lngCSMA, const std::int32_t& lngCSCD) override;
    void EliminarTodasLasMaquinas_73K(const std::int32_t& lngCSCD) override;
    std::int32_t GuardarMaquinas(const Comun::Variant& vBufferResultado) override;
    void BorrarAltaBaja(const std::int32_t& lngCSCD) override;
    bool MaquinaRepetida(const std::int32_t& lngCSCD, const std::string& strPermiso,
                         const std::int32_t& lngCSMA) override;
};

}  // namespace Veldat
