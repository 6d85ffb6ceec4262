/*
 * Declares the server class for declarants: reading them singly, in blocks or as lists, saving,
 * importing and deleting them, and looking for repeated values.
 */
#pragma once

#include "../../Comun/interfaces/_cQVDeclarante.h"
#include "../ConRutas.h"

namespace Veldat {

class cQVDeclarante : public ConRutas<Comun::_cQVDeclarante> {
public:
    // A key without a declarant still fills the buffer, with that key, empty texts and zeros;
    // ExisteDeclarante tells the two cases apart.
    void CargarDeclarante(const std::int32_t& lngCSDE, Comun::Variant& vBufferResultado) override;
    std::int32_t GuardarDeclarante(const Comun::Variant& vBufferResultado) override;
    // Reads element k at (k, 0), where GuardarDeclarante reads it at (k).
    std::int32_t ImportarDte(const Comun::Variant& vBufferResultado) override;
    // The flag has no effect on what is deleted.
    void EliminarDeclarante(const std::int32_t& SecDte, const bool& bDeclaraciones = false) override;
    std::int32_t NifRepetido(const std::string& strNif) override;
    std::int32_t NifTipoRepetido(const std::string& strNif, const std::string& strTipEmp) override;
    Comun::Variant ObtenerDeclarantes() override;
    std::int32_t NumeroDeclarantes() override;
    Comun::Variant ObtenerSeleccionados(const Comun::Variant& vBuffer) override;
    bool EmpOpeRepetida(const std::string& strEmpOpe) override;
    bool TipoEmpRep(const std::string& strTipEmp, const std::string& strNif, const std::int32_t& lngCSDE) override;
    void CargarDeclarantes(const Comun::Variant& vClaves, Comun::Variant& vBloque) override;
    bool ExisteDeclarante(const std::int32_t& lngCSDE) override;
};

}  // namespace Veldat
