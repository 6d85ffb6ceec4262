#pragma once

#include <cstdint>
#include <string>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// Reference data of the delivery and the user's settings.
class _cQVDatosGeneral : public _Rutas {
public:
    // Code and name of each row of a query over reference tables, rows from 0.
    virtual void CargarResultado(const std::string& strCadena, Variant& vBufferResultado) = 0;
    virtual std::string ObtenerNombreProvincia(const std::int16_t& intCod, const std::int16_t& lngIdioma) = 0;
    virtual std::string ObtenerNombreMunicipio(const std::int16_t& intCod, const std::int16_t& lngIdioma) = 0;
    virtual std::string ObtenerNombreCalle(const std::string& strCodVia, const std::int16_t& lngIdioma) = 0;
    virtual void CargarDatosGenerales(Variant& vBufferResultado) = 0;
    virtual Variant CargarTasas(const std::string& strTipEmp, const std::int16_t& intEjercicio,
                                const std::int16_t& intPeriodo) = 0;
    virtual void EjerPerMax(const std::int32_t& lngDte, std::int16_t& intEjercicio, std::int16_t& intPeriodo) = 0;
    virtual std::string URLAct() = 0;
    virtual std::string ObtenerIdioma() = 0;
    virtual std::int16_t ObtenerActOnline() = 0;
    virtual void ModificarIdioma(const std::string& sidioma) = 0;
    virtual Variant GuardarActOnline(const std::int16_t& intActOnline) = 0;
    virtual Variant RellenarBancos() = 0;
};

}  // namespace Comun
