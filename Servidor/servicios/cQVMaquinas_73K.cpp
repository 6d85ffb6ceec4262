/*
 * Reads, saves and deletes the machines of form-73K declarations and keeps each declaration's
 * machine total in step. Public methods open the user database themselves; those that add or
 * delete machines also open a transaction, call Recontar after the change and confirm last.
 * FilaMaquina, Escribir and Recontar open nothing, so cQVDeclaraciones can use them within its own
 * transaction.
 */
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

cQVT06 cQVMaquinas_73K::FilaMaquina(const Variant& clave, const Variant& declaracion, const Variant& permiso,
                                    const Variant& marca) {
    cQVT06 fila;
    fila.datT06_CSMA(clave.CLng());
    fila.datT06_CSCD(declaracion.CLng());
    fila.datT06_NUMPER(permiso.CStr());
    fila.datT06_ALTABAJA(marca.CStr());
    return fila;
}

std::int32_t cQVMaquinas_73K::Escribir(cQVT06& fila) {
    // Key 0 means not stored yet: the new key comes from Insertar. A machine with key 12 is
    // updated and gives back 12.
    if (fila.datT06_CSMA() == 0) return fila.Insertar();
    fila.Modificar();
    return fila.datT06_CSMA();
}

void cQVMaquinas_73K::Recontar(std::int32_t cscd) {
    cQVT05 declaracion;
    // Only the key is filled in, so the other fields of this row hold nothing read from the
    // database.
    declaracion.datT05_CSCD(cscd);
    declaracion.ActNoMaquinas();
}

Variant cQVMaquinas_73K::CargarDeclaracion(const std::int32_t& lngCSCI) {
    // No operation is opened here: the method called opens its own.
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
        // Machines are selected by their declaration's key, not by their own.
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
        // After the delete and before the commit, so that the count leaves out the deleted machine
        // and both changes are stored together.
        Recontar(lngCSCD);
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
        // Taken again even though no machine should be left, so the stored total follows the
        // delete.
        Recontar(lngCSCD);
        transaccion.Confirmar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.EliminarTodasLasMaquinas_73K ");
    }
}

std::int32_t cQVMaquinas_73K::GuardarMaquinas(const Variant& vBufferResultado) {
    const Variant& r = vBufferResultado;
    // Elements 0 to 3 are the key, the declaration, the permit and the mark; a bad one fails
    // before the database is opened.
    cQVT06 fila = FilaMaquina(r(0), r(1), r(2), r(3));
    OperacionBD operacion(BaseDatos::Usuario);
    Transaccion transaccion(operacion.Conexion());
    // The test below looks at the key inside fila, not at clave, so it relies on Insertar leaving
    // that 0 in place. If the row took its new key, the recount would be skipped.
    const std::int32_t clave = Escribir(fila);
    // An update keeps the machine in its declaration: the count cannot change.
    if (fila.datT06_CSMA() == 0) Recontar(fila.datT06_CSCD());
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
        // The row answers with a number: 0 gives false, 1 or more gives true.
        return fila.MaquinaRepetida() > 0;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas_73K.MaquinaRepetida ");
    }
}

}  // namespace Veldat
