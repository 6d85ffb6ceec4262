/*
 * Declares the server side of the general-data interface, which callers reach through the base
 * that ConRutas builds from it. Each method is an override, so a signature can change only
 * together with the interface.
 */
#pragma once

#include "../../Comun/interfaces/_cQVDatosGeneral.h"
#include "../ConRutas.h"

namespace Veldat {

class cQVDatosGeneral : public ConRutas<Comun::_cQVDatosGeneral> {
public:
    // The result goes back through the Variant reference, as in CargarDatosGenerales, since
    // nothing is returned.
    void CargarResultado(const std::string& strCadena, Comun::Variant& vBufferResultado) override;
    std::string ObtenerNombreProvincia(const std::int16_t& intCod, const std::int16_t& lngIdioma) override;
    std::string ObtenerNombreMunicipio(const std::int16_t& intCod, const std::int16_t& lngIdioma) override;
    std::string ObtenerNombreCalle(const std::string& strCodVia, const std::int16_t& lngIdioma) override;
    void CargarDatosGenerales(Comun::Variant& vBufferResultado) override;
    Comun::Variant CargarTasas(const std::string& strTipEmp, const std::int16_t& intEjercicio,
                               const std::int16_t& intPeriodo) override;
    // The year and the period are non-const references: they are the only way out for the answer.
    void EjerPerMax(const std::int32_t& lngDte, std::int16_t& intEjercicio, std::int16_t& intPeriodo) override;
    std::string URLAct() override;
    std::string ObtenerIdioma() override;
    std::int16_t ObtenerActOnline() override;
    void ModificarIdioma(const std::string& sidioma) override;
    Comun::Variant GuardarActOnline(const std::int16_t& intActOnline) override;
    Comun::Variant RellenarBancos() override;
};

}  // namespace Veldat
