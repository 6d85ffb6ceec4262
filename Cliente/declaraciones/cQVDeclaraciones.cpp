/*
 * Holds the program's one open declaration and moves it between memory and the data server.
 * Whoever opens it sets Modo and, for a stored one, CSCI and its quarter; InicializarDatos then
 * loads or clears the record, and a save puts Modo back to 0 once a new record is stored. Rows
 * come in through LeerFila and go out through Fila, so both must agree on the field order. The
 * rates sit in the TASAS fields, apart from the record's own amounts, which change when a new
 * record is prepared, a row is read or AplicarPuestos is called.
 */
#include "cQVDeclaraciones.h"

#include <memory>

#include "Cliente/declaraciones/regla_puestos.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

namespace {

using Comun::Variant;

// A local static, so nothing is built before the first call. LiberarDeclaraciones destroys the
// object it holds, so a reference taken from gDeclaraciones must not be kept across that call.
std::unique_ptr<cQVDeclaraciones>& Actual() {
    static std::unique_ptr<cQVDeclaraciones> declaracion;
    return declaracion;
}

auto Detalle() { return GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones"); }
auto Relacion() { return GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones"); }

// Row texts travel as UTF-8 standard strings; LeerDetalle turns them back with fromStdString.
Variant Texto(const QString& valor) { return Variant(valor.toStdString()); }

constexpr std::int16_t kGrupoFecha = 1;
constexpr std::int16_t kCodigoFechaPermiso = 14;

}  // namespace

cQVDeclaraciones& gDeclaraciones() {
    if (!Actual()) Actual() = std::make_unique<cQVDeclaraciones>();
    return *Actual();
}

void LiberarDeclaraciones() { Actual().reset(); }

void cQVDeclaraciones::InicializarDatos() {
    try {
        if (Modo == 2) {
            PrepararNueva(gNuevaDec().Ejercicio, gNuevaDec().Periodo);
            // Cleared here and not in PrepararNueva, which also serves a relation row that keeps
            // its own permit number.
            NUMPER.clear();
        } else if (Modo == 0) {
            const Variant fila = Detalle()->CargarDeclaracion(CSCI);
            if (fila.EsNull()) {
                // Listed, then deleted by another copy of the program.
                if (!gListaDeclaraciones().Guardada(CSCI)) Comun::LanzarRegistroEliminado();
                // A relation row left without its detail row (a crash, an
                // older copy): completed or withdrawn as a new declaration.
                PrepararNueva(Ejercicio, Periodo);
                // Set after PrepararNueva has succeeded: if the rates fail, the mode stays 0. From
                // here on GuardarDeclaracion inserts the detail row instead of updating it.
                Modo = 2;
                return;
            }
            LeerFila(fila);
            // Fills the TASAS fields alone, so the amounts just read from the row stay as they
            // were saved.
            CargarTasas(gDeclarante().TipEmp, Ejercicio, Periodo);
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.InicializarDatos\n");
    }
}

void cQVDeclaraciones::PrepararNueva(std::int16_t ejercicio, std::int16_t periodo) {
    // The rates first: without them nothing of the record is touched.
    CargarTasas(gDeclarante().TipEmp, ejercicio, periodo);
    FECPER = 0;
    PUESTOS = 1;
    INUMLOC = 0;
    ICODPOS = 0;
    for (QString* texto : {&NUMREG, &NOMMOD, &SERIE, &INIF, &INOMBRE, &IDIRLOC, &INOMLOC, &INOMMUN, &INOMPRO})
        texto->clear();
    // The record starts with one place, so the one-place rates are its amounts as they stand.
    Tanual = TanualTASAS;
    Ranual = RanualTASAS;
    Cuota = CuotaTASAS;
    Recargo = RecargoTASAS;
    TotalIng = TotalIngTASAS;
}

void cQVDeclaraciones::CargarDeclaracion() {
    try {
        LeerFila(Detalle()->CargarDeclaracion(CSCI));
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.CargarDeclaracion\n");
    }
}

void cQVDeclaraciones::LeerFila(const Variant& fila) {
    LeerDetalle(fila);
    // Field 3 is the one that LeerDetalle leaves out.
    PUESTOS = fila(3).CInt();
}

void cQVDeclaraciones::CargarTasas(const QString& tipEmp, std::int16_t ejercicio, std::int16_t periodo) {
    try {
        auto datos = GeneralQV::ServidorReferencia<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
        const Variant tasas = datos->CargarTasas(tipEmp.toStdString(), ejercicio, periodo);
        // Converted before any is stored: a bad row leaves the rates as they were.
        const std::int32_t tanual = tasas(0).CLng(), ranual = tasas(1).CLng(), cuota = tasas(2).CLng(),
                           recargo = tasas(3).CLng(), total = tasas(4).CLng();
        TanualTASAS = tanual;
        RanualTASAS = ranual;
        CuotaTASAS = cuota;
        RecargoTASAS = recargo;
        TotalIngTASAS = total;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.CargarTasas\n");
    }
}

// Nineteen fields, 0 to 18, at the same indexes that LeerFila and LeerDetalle read; a field moved
// here must be moved there too.
Variant cQVDeclaraciones::Fila() const {
    Variant fila = Variant::Arreglo(0, 18);
    fila(0) = CSCI;
    fila(1) = Texto(NUMREG);
    fila(2) = Texto(NOMMOD);
    fila(3) = PUESTOS;
    fila(4) = Texto(SERIE);
    fila(5) = FECPER;
    fila(6) = Texto(INIF);
    fila(7) = Texto(INOMBRE);
    fila(8) = Texto(IDIRLOC);
    fila(9) = INUMLOC;
    fila(10) = Texto(INOMLOC);
    fila(11) = Texto(INOMMUN);
    fila(12) = ICODPOS;
    fila(13) = Texto(INOMPRO);
    fila(14) = Tanual;
    fila(15) = Ranual;
    fila(16) = Cuota;
    fila(17) = Recargo;
    fila(18) = TotalIng;
    return fila;
}

std::int32_t cQVDeclaraciones::GuardarDeclaracion() {
    try {
        const bool nueva = Modo == 2;
        const std::int32_t resultado = Detalle()->GuardarDeclaracion(Fila(), nueva);
        // The state changes after the server call has returned: when an insert throws, Modo is
        // still 2 and the next try inserts again.
        if (nueva)
            Modo = 0;
        else
            Modificado = false;
        return resultado;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.GuardarDeclaracion\n");
    }
}

std::int32_t cQVDeclaraciones::GuardarConCabecera() {
    try {
        const std::int32_t clave = Relacion()->GuardarDeclaracionCompleta(gNuevaDec().FilaRelacion(), Fila());
        // The row just sent carried the earlier CSCI; the key that the server returns replaces it.
        CSCI = clave;
        Modo = 0;
        return clave;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.GuardarConCabecera\n");
    }
}

bool cQVDeclaraciones::ValidarDatos(bool mostrarLista) {
    GeneralQV::Faltas faltas;
    // 0 is the date of a cleared record; -1 counts as no date either.
    if (FECPER == 0 || FECPER == -1) faltas.Anotar(kGrupoFecha, kCodigoFechaPermiso);
    return frmQVListaErrores::Comunicar(faltas.Buffer(), mostrarLista);
}

void cQVDeclaraciones::AplicarPuestos(std::int16_t puestos) {
    try {
        // All three go to locals first, so an overflow in any of them leaves the old amounts
        // together. PUESTOS is left to the caller.
        const std::int32_t cuota = ReglaPuestos::Importe(puestos, CuotaTASAS);
        const std::int32_t recargo = ReglaPuestos::Importe(puestos, RecargoTASAS);
        const std::int32_t total = ReglaPuestos::Total(cuota, recargo);
        Cuota = cuota;
        Recargo = recargo;
        TotalIng = total;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclaraciones.AplicarPuestos\n");
    }
}
