#pragma once

#include "../../Comun/interfaces/_cQVT05.h"

namespace Veldat {

// One row of the form-73K declarations (T05_DECLARACIONES_73K).
class cQVT05 : public Comun::_cQVT05 {
public:
    // An empty account is kept as one blank.
    void datT05_CTADOM(const std::string& valor) override { ctadom_ = valor.empty() ? std::string(" ") : valor; }
    std::string datT05_CTADOM() override { return ctadom_; }
    void datT05_TOTMAQ(const std::int16_t& valor) override { totmaq_ = valor; }
    std::int16_t datT05_TOTMAQ() override { return totmaq_; }
    void datT05_CSDE(const std::int32_t& valor) override { csde_ = valor; }
    std::int32_t datT05_CSDE() override { return csde_; }
    void datT05_CSCD(const std::int32_t& valor) override { cscd_ = valor; }
    std::int32_t datT05_CSCD() override { return cscd_; }
    void datT05_EJERCICIO(const std::int32_t& valor) override { ejercicio_ = valor; }
    std::int32_t datT05_EJERCICIO() override { return ejercicio_; }
    void datT05_PERIODO(const std::uint8_t& valor) override { periodo_ = valor; }
    std::uint8_t datT05_PERIODO() override { return periodo_; }
    void datT05_TIPOMOV(const std::string& valor) override { tipomov_ = valor; }
    std::string datT05_TIPOMOV() override { return tipomov_; }

    Comun::Variant ObtenerDeclaraciones() override;
    // Exercise 0 counts every row of the declarant, whatever the quarter.
    std::int32_t NumeroDeDeclaraciones_73K() override;
    std::int32_t Insertar() override;
    Comun::Variant Modificar() override;
    // Sets the machine count of datT05_CSCD to its number of machine rows.
    bool ActNoMaquinas() override;
    bool Borrar() override;
    // Deletes every declaration of datT05_CSDE, each after its machines.
    bool Borrar_Decl_Dte() override;

private:
    std::string ctadom_;
    std::int16_t totmaq_ = 0;
    std::int32_t csde_ = 0;
    std::int32_t cscd_ = 0;
    std::int32_t ejercicio_ = 0;
    std::uint8_t periodo_ = 0;
    std::string tipomov_;
};

}  // namespace Veldat
