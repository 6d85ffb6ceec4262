#include "generacion.h"

#include <cmath>

#include "Cliente/declaraciones/cQVNuevaDec.h"
#include "Cliente/declaraciones/regla_puestos.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

namespace Generacion {

namespace {

using Comun::Variant;

auto Relacion() { return GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones"); }
auto Detalle() { return GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones"); }
auto Censo() { return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso"); }

// The rates of one place (TasasAplicables) for the current declarant's
// company type in the target quarter.
Variant Tasas(std::int16_t ejercicio, std::int16_t periodo) {
    auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
    datos->mdblec(GeneralQV::RutaMdbLec.toStdString());
    return datos->CargarTasas(gDeclarante().TipEmp.toStdString(), ejercicio, periodo);
}

// FilaDeclaracion073 of a census record (FilaRegCenso): the machine and its
// premises as stored, the annual rates of the target quarter and the amounts
// of the quarter for the record's places.
Variant DetalleDesdeCenso(const Variant& registro, std::int16_t ejercicio, std::int16_t periodo) {
    if (registro.EsNull()) Comun::LanzarError(Comun::Errores::UsoNoValidoDeNull, "Uso no válido de Null");
    const Variant tasas = Tasas(ejercicio, periodo);
    const std::int16_t puestos = registro(2).CInt();
    const std::int32_t cuota = ReglaPuestos::Importe(puestos, tasas(2).CLng());
    const std::int32_t recargo = ReglaPuestos::Importe(puestos, tasas(3).CLng());
    Variant fila = Variant::Arreglo(0, 18);
    fila(1) = registro(3).CStr();
    fila(2) = registro(4).CStr();
    fila(3) = puestos;
    fila(4) = registro(5).CStr();
    fila(5) = registro(6).CLng();
    fila(6) = registro(7).CStr();
    fila(7) = registro(8).CStr();
    fila(8) = registro(9).CStr();
    fila(9) = registro(10).CLng();
    fila(10) = registro(11).CStr();
    fila(11) = registro(12).CStr();
    fila(12) = registro(13).CLng();
    fila(13) = registro(14).CStr();
    fila(14) = tasas(0).CLng();
    fila(15) = tasas(1).CLng();
    fila(16) = cuota;
    fila(17) = recargo;
    fila(18) = ReglaPuestos::Total(cuota, recargo);
    return fila;
}

// The detail of the new declaration, read whole before anything is written.
Variant CopiarDatosOrigen(std::int32_t clave, const QString& permiso) {
    try {
        const cQVNuevaDec& cabecera = gNuevaDec();
        if (clave == 0)
            return DetalleDesdeCenso(Censo()->ObtenerRegCenso(gDeclarante().CSDE, permiso.toStdString()),
                                     cabecera.Ejercicio, cabecera.Periodo);
        Variant fila = Detalle()->CargarDeclaracion(clave);
        if (fila.EsNull()) Comun::LanzarError(Comun::Errores::UsoNoValidoDeNull, "Uso no válido de Null");
        // Rows written before the registration number existed hold Null there.
        if (fila(1).EsNull()) fila(1) = std::string();
        return fila;
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.CopiarDatosOrigen\n");
    }
}

}  // namespace

std::int32_t NumeroRegistrosCenso() { return Censo()->NumeroDeRegCenso(gDeclarante().CSDE); }

Variant FilasCenso() { return Censo()->ObtenerListaCenso(gDeclarante().CSDE); }

int PasoProgreso(int filas) {
    if (filas < 1) return 0;
    // The default rounding mode rounds halves to even: 100 / 8 gives 12, 100 / 200 gives 0.
    return static_cast<int>(std::nearbyint(100.0 / filas));
}

bool ComprobarCabecera(std::int16_t ejercicio, std::int16_t periodo, const QString& permiso) {
    cQVNuevaDec& cabecera = gNuevaDec();
    cabecera.Ejercicio = ejercicio;
    cabecera.Periodo = periodo;
    cabecera.Permiso = permiso;
    return cabecera.ValidarDatos();
}

std::int32_t CrearDeclaracion(std::int32_t clave, const QString& permiso) {
    try {
        Variant detalle = CopiarDatosOrigen(clave, permiso);
        const std::int32_t nueva = gNuevaDec().GuardarDeclaracion();
        detalle(0) = nueva;
        try {
            Detalle()->GuardarDeclaracion(detalle, true);
        } catch (...) {
            // No declaration is left without its detail: the relation row goes
            // again, and the detail's own error is the one reported.
            const Comun::ErrorEjecucion error = Comun::ErrorActual();
            try {
                Relacion()->EliminarRelDeclaracion(nueva);
            } catch (...) {
            }
            throw error;
        }
        return nueva;
    } catch (...) {
        Comun::RelanzarConEtiqueta(clave == 0 ? "frmQVGenDec.CrearDesdePermiso\n" : "frmQVGenDec.CrearDesdeAntigua\n");
    }
}

}  // namespace Generacion
