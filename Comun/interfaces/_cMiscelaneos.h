#pragma once

#include <cstdint>
#include <string>

#include "../objeto.h"
#include "../variant.h"

namespace Comun {

// Helpers of the library Koberdan: tax-number, account and IBAN checks, the
// tax department's name and the online assistance.
class _cMiscelaneos : public IObjeto {
public:
    // Spanish NIF, NIE or CIF with its right check character.
    virtual bool ValidaNifCif(const std::string& nifCif) = 0;
    // The 20-digit account code: 0 valid; 1 not 4+4+2+10 digits; 2 first
    // check digit wrong; 3 second check digit wrong; 4 entity not in
    // `listaBancos`; 5 entity listed as not collaborating. `comprobarDigitos`
    // asks for codes 2 and 3, `comprobarEntidad` for codes 4 and 5.
    virtual std::int16_t ValidarCta(const Variant& listaBancos, const std::string& entidad,
                                    const std::string& oficina, const std::string& digitosControl,
                                    const std::string& numero, const bool& comprobarDigitos,
                                    const bool& comprobarEntidad) = 0;
    // A Spanish IBAN of 24 characters with right check digits whose embedded
    // account passes ValidarCta with the same two flags.
    virtual bool validarIbanYcta(const Variant& listaBancos, const std::string& iban,
                                 const bool& comprobarDigitos, const bool& comprobarEntidad) = 0;
    // Language of what follows: 0 Spanish, 1000 Basque.
    virtual void idioma(const std::int16_t& valor) = 0;
    // One line: the name of the tax authority's department.
    virtual std::string HaciendaFiscalidad() = 0;
    // Owner of the library's windows: the low 32 bits of its winId().
    virtual void Parent(const std::int32_t& ventana) = 0;
    virtual void MostrarOnlineInfo() = 0;
    virtual void AccesoAyuOnline() = 0;
};

}  // namespace Comun
