/*
 * Keeps the form-73K declarations and, where one is saved or deleted together with its machines,
 * those machines too. A save converts its input to cQVT05 and cQVT06 rows first, then opens the
 * database and a transaction, writes, and confirms last. Machine rows are built, written and
 * recounted by the static helpers of cQVMaquinas_73K, which rely on the operation opened here.
 */
#include "cQVDeclaraciones.h"

#include <vector>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../tablas/cQVT05.h"
#include "../tablas/cQVT06.h"
#include "Trimestre.h"
#include "cQVMaquinas_73K.h"

namespace Veldat {

using Comun::Variant;

namespace {

// A declaration row from a FilaDeclaracion73K, every element converted
// before anything is written.
cQVT05 FilaDeclaracion73K(const Variant& r) {
    cQVT05 fila;
    fila.datT05_CSCD(r(0).CLng());
    fila.datT05_CSDE(r(1).CLng());
    fila.datT05_EJERCICIO(r(2).CLng());
    fila.datT05_PERIODO(r(3).CByte());
    fila.datT05_TIPOMOV(r(4).CStr());
    fila.datT05_CTADOM(r(5).CStr());
    fila.datT05_TOTMAQ(r(6).CInt());
    return fila;
}

// Inserts the declaration while its key is 0, else updates it; returns its
// key. Inside a transaction: an insert's key is the largest one it reads.
std::int32_t Escribir(cQVT05& fila) {
    // Element 0 decides: 0 inserts and returns the key that Insertar gives, while 57 updates and
    // returns 57.
    if (fila.datT05_CSCD() == 0) return fila.Insertar();
    fila.Modificar();
    return fila.datT05_CSCD();
}

}  // namespace

std::int32_t cQVDeclaraciones::NumeroDeDeclaraciones_73K(const std::int32_t& lngNumSec,
                                                         const std::int32_t& lngEjercicio,
                                                         const std::int16_t& intPeriodo) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT05 fila;
        fila.datT05_EJERCICIO(lngEjercicio);
        // The period passes through Trimestre here, whereas a saved record takes it straight from
        // its element with CByte.
        fila.datT05_PERIODO(Trimestre(intPeriodo));
        fila.datT05_CSDE(lngNumSec);
        return fila.NumeroDeDeclaraciones_73K();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.NumeroDeDeclaraciones_73K ");
    }
}

std::int32_t cQVDeclaraciones::GuardarDeclaracion_73K(const Variant& vBufferResultado) {
    cQVT05 fila = FilaDeclaracion73K(vBufferResultado);
    OperacionBD operacion(BaseDatos::Usuario);
    // Needed even for one row, because Escribir may insert.
    Transaccion transaccion(operacion.Conexion());
    const std::int32_t clave = Escribir(fila);
    transaccion.Confirmar();
    return clave;
}

std::int32_t cQVDeclaraciones::GuardarDeclaracionConMaquinas_73K(const Variant& vDeclaracion, Variant& vMaquinas,
                                                                 const std::int16_t& intGuardadas) {
    try {
        cQVT05 declaracion = FilaDeclaracion73K(vDeclaracion);
        // Checked before the database is opened, so a value outside the range changes nothing.
        if (intGuardadas < Comun::kMaquinasQuedan || intGuardadas > Comun::kMaquinasBorradas)
            Comun::LanzarError(Comun::Errores::ArgumentoNoValido, "Llamada a procedimiento o argumento no válidos");
        // Rows from 1, as the machine list holds them.
        const int ultima = vMaquinas.EsArreglo() ? vMaquinas.UBound(2) : 0;
        // With an upper bound of 3, rows 1, 2 and 3 are converted and row 0 is skipped; a Variant
        // that is no array gives 0, so only the declaration is saved. Converting them all here
        // makes a bad cell fail before the first write.
        std::vector<cQVT06> maquinas;
        for (int i = 1; i <= ultima; ++i)
            maquinas.push_back(
                cQVMaquinas_73K::FilaMaquina(vMaquinas(0, i), vMaquinas(1, i), vMaquinas(2, i), vMaquinas(3, i)));
        OperacionBD operacion(BaseDatos::Usuario);
        // The declaration and its machines or nothing: a failure or a crash
        // part-way leaves no new declaration without its machines, nor a
        // declaration with only some of its changes.
        Transaccion transaccion(operacion.Conexion());
        // The declaration goes first because its machines need its key, which a new one gets only
        // now.
        const std::int32_t clave = Escribir(declaracion);
        cQVT06 guardadas;
        guardadas.datT06_CSCD(clave);
        // Both steps act on the machines already stored, so they come before the loop: run after
        // it, BorrarTodas would also delete the machines just written. kMaquinasQuedan takes
        // neither branch.
        if (intGuardadas == Comun::kMaquinasSinMarca) guardadas.BorrarAltaBaja();
        if (intGuardadas == Comun::kMaquinasBorradas) guardadas.BorrarTodas();
        std::vector<std::int32_t> claves;
        for (cQVT06& maquina : maquinas) {
            // Replaces the declaration key read from the cell, since the caller cannot know the
            // key of a new declaration.
            maquina.datT06_CSCD(clave);
            claves.push_back(cQVMaquinas_73K::Escribir(maquina));
        }
        // Once, after the last write: Escribir leaves the count alone, and the total that came
        // with the declaration may not match its machines.
        cQVMaquinas_73K::Recontar(clave);
        transaccion.Confirmar();
        // The keys reach the caller's array only after the commit, so a failed save leaves it as
        // it was. Row 1 takes claves[0], row 2 takes claves[1].
        for (int i = 1; i <= ultima; ++i) vMaquinas(0, i) = claves[static_cast<std::size_t>(i - 1)];
        return clave;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.GuardarDeclaracionConMaquinas_73K ");
    }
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
        // Machines are found by the declaration's key, the same one that then deletes the
        // declaration.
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
    // Selects by CSDE, not by the CSCD that EliminarDeclaraciones_73K takes.
    fila.datT05_CSDE(lngCSDE);
    fila.Borrar_Decl_Dte();
    transaccion.Confirmar();
}

}  // namespace Veldat
