#pragma once

#include "../../Comun/interfaces/_cQVMaquinas_73K.h"
#include "../ConRutas.h"
#include "../tablas/cQVT06.h"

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

    // A machine row from the cells of a FilaMaquina73K, each converted before
    // anything is written.
    static cQVT06 FilaMaquina(const Comun::Variant& clave, const Comun::Variant& declaracion,
                              const Comun::Variant& permiso, const Comun::Variant& marca);
    // Inside an operation that has the database open: inserts the machine
    // while its key is 0, else updates it, and returns its key. Its
    // declaration's count is the caller's to take again.
    static std::int32_t Escribir(cQVT06& fila);
    // Inside an operation that has the database open: the machine total of
    // the declaration becomes the number of its machines.
    static void Recontar(std::int32_t cscd);
};

}  // namespace Veldat
