#include "generacion.h"

#include <cmath>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Comun/error_ejecucion.h"

namespace Generacion {

namespace {

constexpr std::int32_t kAlta = 0;
constexpr std::int32_t kModificacion = 2;

// The open declaration from the census record of `permiso`: the machine and
// its premises as stored, the rates of the target quarter and the amounts of
// the quarter for the record's places (0 places taking the quarterly rates).
void CopiarDesdeCenso(const QString& permiso) {
    cQVCenso& censo = gCenso();
    censo.NUMPER = permiso;
    censo.Modo = 0;
    censo.InicializarDatos();
    cQVDeclaraciones& d = gDeclaraciones();
    const cQVNuevaDec& cabecera = gNuevaDec();
    d.CargarTasas(gDeclarante().TipEmp, cabecera.Ejercicio, cabecera.Periodo);
    d.NUMREG = censo.NUMREG;
    d.NOMMOD = censo.NOMMOD;
    d.PUESTOS = censo.NUMPUE;
    d.SERIE = censo.SERIE;
    d.FECPER = censo.FECPER;
    d.INIF = censo.INIF;
    d.INOMBRE = censo.INOMBRE;
    d.IDIRLOC = censo.IDIRLOC;
    d.INUMLOC = censo.INUMLOC;
    d.INOMLOC = censo.INOMLOC;
    d.INOMMUN = censo.INOMMUN;
    d.ICODPOS = censo.ICODPOS;
    d.INOMPRO = censo.INOMPRO;
    d.Tanual = d.TanualTASAS;
    d.Ranual = d.RanualTASAS;
    d.AplicarPuestos(censo.NUMPUE);
}

// The open declaration from the source of the new one, read whole before
// anything is written: the earlier declaration of key `clave` as stored, or
// with key 0 the census record of `permiso`.
void CopiarDatosOrigen(std::int32_t clave, const QString& permiso) {
    try {
        if (clave == 0) {
            CopiarDesdeCenso(permiso);
            return;
        }
        cQVDeclaraciones& d = gDeclaraciones();
        d.CSCI = clave;
        d.CargarDeclaracion();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.CopiarDatosOrigen\n");
    }
}

}  // namespace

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
    return cabecera.ValidarDatos(true);
}

std::int32_t CrearDeclaracion(std::int32_t clave, const QString& permiso) {
    try {
        CopiarDatosOrigen(clave, permiso);
        return gDeclaraciones().GuardarConCabecera();
    } catch (...) {
        Comun::RelanzarConEtiqueta(clave == 0 ? "frmQVGenDec.CrearDesdePermiso\n" : "frmQVGenDec.CrearDesdeAntigua\n");
    }
}

bool SuperaLimiteMaquinas(int filas) {
    return gMaquinas_73K().MaquinasGuardadas() + filas > cQVMaquinas_73K::kMaximoMaquinas;
}

bool MaquinasGeneradas::Comprobar(const QString& permiso) {
    cQVMaquinas_73K& maquina = gMaquinas_73K();
    maquina.Permiso = permiso;
    // Machines are generated for additions and modifications only; any other
    // movement keeps the mark it had.
    const std::int32_t movimiento = gDeclaraciones_73K().TipoMov;
    if (movimiento == kAlta) maquina.AltaBaja = 0;
    if (movimiento == kModificacion) maquina.AltaBaja = 1;
    maquina.selCSMA = 0;
    return maquina.ValidarDatos(filas_);
}

void MaquinasGeneradas::Anotar() {
    try {
        // The repeated-permit check and the list's selection follow the declaration.
        gListaDeclaraciones().SelCSCI = gDeclaraciones_73K().CSCD;
        cQVMaquinas_73K& maquina = gMaquinas_73K();
        if (!maquina.ValidarDatos(filas_)) return;
        maquina.selCSMA = 0;
        maquina.AnadirComoFila(filas_);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.CrearDesdePermiso\n");
    }
}

void MaquinasGeneradas::Guardar() {
    if (!filas_.EsArreglo()) return;
    try {
        cQVDeclaraciones_73K& d = gDeclaraciones_73K();
        d.CSCD = d.GuardarConMaquinas_73K(filas_);
        gListaDeclaraciones().SelCSCI = d.CSCD;
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.CrearDesdePermiso\n");
    }
}

}  // namespace Generacion
