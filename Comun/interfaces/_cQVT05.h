#pragma once

#include <cstdint>
#include <string>

#include "../objeto.h"
#include "../variant.h"

namespace Comun {

// One row of the form-73K declarations; its statements run on the database
// that the calling operation has open.
class _cQVT05 : public IObjeto {
public:
    virtual void datT05_CTADOM(const std::string& valor) = 0;
    virtual std::string datT05_CTADOM() = 0;
    virtual void datT05_TOTMAQ(const std::int16_t& valor) = 0;
    virtual std::int16_t datT05_TOTMAQ() = 0;
    virtual void datT05_CSDE(const std::int32_t& valor) = 0;
    virtual std::int32_t datT05_CSDE() = 0;
    virtual void datT05_CSCD(const std::int32_t& valor) = 0;
    virtual std::int32_t datT05_CSCD() = 0;
    virtual void datT05_EJERCICIO(const std::int32_t& valor) = 0;
    virtual std::int32_t datT05_EJERCICIO() = 0;
    virtual void datT05_PERIODO(const std::uint8_t& valor) = 0;
    virtual std::uint8_t datT05_PERIODO() = 0;
    virtual void datT05_TIPOMOV(const std::string& valor) = 0;
    virtual std::string datT05_TIPOMOV() = 0;
    virtual Variant ObtenerDeclaraciones() = 0;
    virtual std::int32_t NumeroDeDeclaraciones_73K() = 0;
    // Error RegistroEliminado when the declarant, or for an update the
    // declaration, is no longer stored.
    virtual std::int32_t Insertar() = 0;
    virtual Variant Modificar() = 0;
    virtual bool ActNoMaquinas() = 0;
    virtual bool Borrar() = 0;
    virtual bool Borrar_Decl_Dte() = 0;
};

}  // namespace Comun
