/*
 * Declares the object through which the program reaches the identity and account checks and the
 * online assistance, by way of the Comun interface. idioma and Parent only store their value,
 * which later calls read when they build a text or show a message.
 */
#pragma once

#include "Comun/interfaces/_cMiscelaneos.h"

namespace Koberdan {

class cMiscelaneos : public Comun::_cMiscelaneos {
public:
    bool ValidaNifCif(const std::string& nifCif) override;
    std::int16_t ValidarCta(const Comun::Variant& listaBancos, const std::string& entidad,
                            const std::string& oficina, const std::string& digitosControl,
                            const std::string& numero, const bool& comprobarDigitos,
                            const bool& comprobarEntidad) override;
    bool validarIbanYcta(const Comun::Variant& listaBancos, const std::string& iban,
                         const bool& comprobarDigitos, const bool& comprobarEntidad) override;
    void idioma(const std::int16_t& valor) override { idioma_ = valor; }
    std::string HaciendaFiscalidad() override;
    void Parent(const std::int32_t& ventana) override { parent_ = ventana; }
    void MostrarOnlineInfo() override;
    void AccesoAyuOnline() override;

private:
    // Both stay 0 until the caller sets them.
    std::int16_t idioma_ = 0;
    std::int32_t parent_ = 0;
};

}  // namespace Koberdan
