#include "cQVDeclaraciones.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../tablas/cQVT05.h"
#include "../tablas/cQVT06.h"
#include "Trimestre.h"

namespace Veldat {

using Comun::Variant;

std::int32_t cQVDeclaraciones::NumeroDeDeclaraciones_73K(const std::int32_t& lngNumSec,
                                                         const std::int32_t& lngEjercicio,
                                                         const std::int16_t& intPeriodo) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT05 fila;
        fila.datT05_EJERCICIO(lngEjercicio);
        fila.datT05_PERIODO(Trimestre(intPeriodo));
        fila.datT05_CSDE(lngNumSec);
        return fila.NumeroDeDeclaraciones_73K();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.NumeroDeDeclaraciones_73K ");
    }
}

std::int32_t cQVDeclaraciones::GuardarDeclaracion_73K(const Variant& vBufferResultado) {
    // Every element is converted before anything is written.
    const Variant& r = vBufferResultado;
    cQVT05 fila;
    fila.datT05_CSCD(r(0).CLng());
    fila.datT05_CSDE(r(1).CLng());
    fila.datT05_EJERCICIO(r(2).CLng());
    fila.datT05_PERIODO(r(3).CByte());
    fila.datT05_TIPOMOV(r(4).CStr());
    fila.datT05_CTADOM(r(5).CStr());
    fila.datT05_TOTMAQ(r(6).CInt());
    OperacionBD operacion(BaseDatos::Usuario);
    if (fila.datT05_CSCD() != 0) {
        fila.Modificar();
        return fila.datT05_CSCD();
    }
    // The largest key is read in the same transaction as the insert.
    Transaccion transaccion(operacion.Conexion());
    const std::int32_t clave = fila.Insertar();
    transaccion.Confirmar();
    return clave;
}

Variant cQVDeclaraciones::ObtenerDeclaraciones_73K(const std::int32_t& lngNumSec) {
    try {
        cQVT05 fila;
        fila.datT05_CSDE(lngNumSec);
        OperacionBD operacion(BaseDatos::Usuario);
        return fila.ObtenerDeclaraciones();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.ObtenerDeclaraciones_73K ");
    }
}

void cQVDeclaraciones::EliminarDeclaraciones_73K(const std::int32_t& lngCSCD) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        // The declaration goes with its machines or not at all.
        Transaccion transaccion(operacion.Conexion());
        cQVT05 declaracion;
        declaracion.datT05_CSCD(lngCSCD);
        cQVT06 maquinas;
        maquinas.datT06_CSCD(lngCSCD);
        maquinas.BorrarTodas();
        declaracion.Borrar();
        transaccion.Confirmar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.EliminarDeclaraciones_73K ");
    }
}

void cQVDeclaraciones::BorrarDeclaraciones_73K(const std::int32_t& lngCSDE) {
    OperacionBD operacion(BaseDatos::Usuario);
    Transaccion transaccion(operacion.Conexion());
    cQVT05 fila;
    fila.datT05_CSDE(lngCSDE);
    fila.Borrar_Decl_Dte();
    transaccion.Confirmar();
}

}  // namespace Veldat
