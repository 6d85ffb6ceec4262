#include "cQVMaquinas_73K.h"

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT05.h"
#include "../tablas/cQVT06.h"
#include "cQVDeclaraciones.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVMaquinas_73K);

using Comun::Variant;

namespace {

void recontar(std::int32_t cscd) {
    cQVT05 declaracion;
    declaracion.datT05_CSCD(cscd);
    declaracion.ActNoMaquinas();
}

}  // namespace

Variant cQVMaquinas_73K::CargarDeclaracion(const std::int32_t& lngCSCI) {
    return cQVDeclaraciones().CargarDeclaracion(lngCSCI);
}

std::int32_t cQVMaquinas_73K::NumeroMaquinas(const std::int32_t& NumSec) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT06().NumeroMaquinas(NumSec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.NumeroMaquinas ");
    }
}

Variant cQVMaquinas_73K::ObtenerMaquinas_73K(const std::int32_t& lngCSCD) {
    try {
        cQVT06 fila;
        fila.datT06_CSCD(lngCSCD);
        OperacionBD operacion(BaseDatos::Usuario);
        return fila.ObtenerMaquinas_73K();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.ObtenerMaquinas_73K ");
    }
}

void cQVMaquinas_73K::EliminarMaquinas_73K(const std::int32_t& lngCSMA, const std::int32_t& lngCSCD) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        Transaccion transaccion(operacion.Conexion());
        cQVT06 fila;
        fila.datT06_CSMA(lngCSMA);
        fila.datT06_CSCD(lngCSCD);
        fila.Borrar();
        recontar(lngCSCD);
        transaccion.Confirmar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.EliminarMaquinas_73K ");
    }
}

void cQVMaquinas_73K::EliminarTodasLasMaquinas_73K(const std::int32_t& lngCSCD) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        Transaccion transaccion(operacion.Conexion());
        cQVT06 fila;
        fila.datT06_CSCD(lngCSCD);
        fila.BorrarTodas();
        recontar(lngCSCD);
        transaccion.Confirmar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.EliminarTodasLasMaquinas_73K ");
    }
}

std::int32_t cQVMaquinas_73K::GuardarMaquinas(const Variant& vBufferResultado) {
    // Every element is converted before anything is written.
    cQVT06 fila;
    fila.datT06_CSMA(vBufferResultado(0).CLng());
    fila.datT06_CSCD(vBufferResultado(1).CLng());
    fila.datT06_NUMPER(vBufferResultado(2).CStr());
    fila.datT06_ALTABAJA(vBufferResultado(3).CStr());
    OperacionBD operacion(BaseDatos::Usuario);
    if (fila.datT06_CSMA() != 0) {
        // An update keeps the machine in its declaration: the count cannot change.
        fila.Modificar();
        return fila.datT06_CSMA();
    }
    Transaccion transaccion(operacion.Conexion());
    const std::int32_t clave = fila.Insertar();
    recontar(fila.datT06_CSCD());
    transaccion.Confirmar();
    return clave;
}

void cQVMaquinas_73K::BorrarAltaBaja(const std::int32_t& lngCSCD) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT06 fila;
        fila.datT06_CSCD(lngCSCD);
        fila.BorrarAltaBaja();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.BorrarAltaBaja ");
    }
}

bool cQVMaquinas_73K::MaquinaRepetida(const std::int32_t& lngCSCD, const std::string& strPermiso,
                                      const std::int32_t& lngCSMA) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT06 fila;
        fila.datT06_CSCD(lngCSCD);
        fila.datT06_NUMPER(strPermiso);
        fila.datT06_CSMA(lngCSMA);
        return fila.MaquinaRepetida() > 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.MaquinaRepetida ");
    }
}

}  // namespace Veldat
