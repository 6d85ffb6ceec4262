#pragma once

#include <cstdint>
#include <string>

#include "../objeto.h"
#include "../variant.h"

namespace Comun {

// One row of the machines of a form-73K declaration; its statements run on
// the database that the calling operation has open.
class _cQVT06 : public IObjeto {
public:
    virtual void datT06_CSMA(const std::int32_t& valor) = 0;
    virtual std::int32_t datT06_CSMA() = 0;
    virtual void datT06_CSCD(const std::int32_t& valor) = 0;
    virtual std::int32_t datT06_CSCD() = 0;
    virtual void datT06_NUMPER(const std::string& valor) = 0;
    virtual std::string datT06_NUMPER() = 0;
    virtual void datT06_ALTABAJA(const std::string& valor) = 0;
    virtual std::string datT06_ALTABAJA() = 0;
    virtual Variant ObtenerMaquinas_73K() = 0;
    // Error RegistroEliminado when the declaration, or for an update the
    // machine, is no longer stored.
    virtual std::int32_t Insertar() = 0;
    virtual bool Modificar() = 0;
    virtual std::int32_t NumeroMaquinas(const std::int32_t& lngCSCI) = 0;
    // Deletes the machine datT06_CSMA of the declaration datT06_CSCD.
    virtual bool Borrar() = 0;
    virtual bool BorrarTodas() = 0;
    virtual bool BorrarAltaBaja() = 0;
    virtual std::int32_t MaquinaRepetida() = 0;
};

}  // namespace Comun
