#pragma once

#include "../../Comun/interfaces/_cQVT06.h"

namespace Veldat {

// One machine of a form-73K declaration (T06_MAQUINAS_73K).
class cQVT06 : public Comun::_cQVT06 {
public:
    void datT06_CSMA(const std::int32_t& valor) override { csma_ = valor; }
    std::int32_t datT06_CSMA() override { return csma_; }
    void datT06_CSCD(const std::int32_t& valor) override { cscd_ = valor; }
    std::int32_t datT06_CSCD() override { return cscd_; }
    // A blank permit is kept as the empty text, any other as it comes.
    void datT06_NUMPER(const std::string& valor) override;
    std::string datT06_NUMPER() override { return numper_; }
    // A blank or empty mark is kept as one blank.
    void datT06_ALTABAJA(const std::string& valor) override;
    std::string datT06_ALTABAJA() override { return altabaja_; }

    Comun::Variant ObtenerMaquinas_73K() override;
    std::int32_t Insertar() override;
    bool Modificar() override;
    std::int32_t NumeroMaquinas(const std::int32_t& lngCSCI) override;
    bool Borrar() override;
    bool BorrarTodas() override;
    bool BorrarAltaBaja() override;
    // Machines of datT06_CSCD other than datT06_CSMA with the permit, whatever its case.
    std::int32_t MaquinaRepetida() override;

private:
    std::int32_t csma_ = 0;
    std::int32_t cscd_ = 0;
    std::string numper_;
    std::string altabaja_;
};

}  // namespace Veldat
