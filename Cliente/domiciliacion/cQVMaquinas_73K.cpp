/*
 * Keeps the machine being edited and the buffer of its declaration's machines, checks permits and
 * passes storage to the data server. A machine is saved through the current declaration object, so
 * both are stored together. Loading and the stored-permit check use the key selected in the
 * declarations list, while saving, counting and blanking marks use the current declaration's
 * `CSCD`; the two must mean the same declaration. Saving, deleting and blanking leave the buffer
 * as it was, so it has to be loaded again to show the change.
 */
#include "cQVMaquinas_73K.h"

#include "Cliente/declarantes/cQVNuevaDec.h"

#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/tipo_empresa.h"
#include "Cliente/declarantes/tipo_permiso_declarante.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVMaquinas_73K.h"

namespace {

using Comun::Variant;

constexpr std::int16_t kGrupoPermiso = 2;
constexpr std::int16_t kGrupoLongitud = 4;
constexpr std::int16_t kTipoEmpresaErroneo = 18;
constexpr std::int16_t kTipoDistintoDelDeclarante = 19;
// Noted under two groups: `kGrupoLongitud` for a permit that is too short, `kGrupoPermiso` for one
// of the wrong format.
constexpr std::int16_t kPermisoErroneo = 22;
constexpr std::int16_t kPermisoRepetido = 29;
constexpr int kLongitudPermiso = 6;
constexpr std::int32_t kModificacion = 2;

auto Servidor() { return GeneralQV::ServidorUsuario<Comun::_cQVMaquinas_73K>("Veldat.cQVMaquinas_73K"); }

// Whether the permit of row `fila` of the machines is `permiso`, whatever its case.
bool MismoPermiso(const Variant& maquinas, int fila, const QString& permiso) {
    return QString::fromStdString(maquinas(2, fila).CStr()).compare(permiso, Qt::CaseInsensitive) == 0;
}

bool ContieneMaquina(const Variant& maquinas, std::int32_t clave) {
    // A result that is not an array means no machines, and asking for its bounds would make no
    // sense.
    if (!maquinas.EsArreglo()) return false;
    for (int fila = 1; fila <= maquinas.UBound(2); ++fila)
        if (maquinas(0, fila).CLng() == clave) return true;
    return false;
}

}  // namespace

cQVMaquinas_73K& gMaquinas_73K() {
    static cQVMaquinas_73K maquina;
    return maquina;
}

std::int32_t cQVMaquinas_73K::GuardarMaquina_73K() {
    try {
        Variant fila;
        AnadirComoFila(fila);
        cQVDeclaraciones_73K& declaracion = gDeclaraciones_73K();
        // `CSCD` is assigned only once the call has returned, so a failed save leaves a new
        // declaration at 0. The call also writes the machine's key into column 0 of `fila`, which
        // is where the next line reads it; `selCSMA` is not updated.
        declaracion.CSCD = declaracion.GuardarConMaquinas_73K(fila);
        return fila(0, 1).CLng();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cMaquinas.GuardarMaquina_73K\n");
    }
}

void cQVMaquinas_73K::AnadirComoFila(Variant& filas) const {
    // Rows count from 1 in the second dimension, so the upper bound is also the number of rows:
    // with two rows held, the new one is row 3. The first row needs a new array of columns 0 to 3.
    const int fila = filas.EsArreglo() ? filas.UBound(2) + 1 : 1;
    if (fila == 1)
        filas = Variant::Arreglo(0, 3, 1, 1);
    else
        filas.RedimPreserve(fila);
    filas(0, fila) = selCSMA;
    // For a declaration not yet stored this is 0.
    filas(1, fila) = gDeclaraciones_73K().CSCD;
    filas(2, fila) = Permiso.toStdString();
    filas(3, fila) = GeneralQV::CodigoAltaBaja(static_cast<std::int16_t>(AltaBaja)).toStdString();
}

std::int32_t cQVMaquinas_73K::MaquinasGuardadas() {
    try {
        return Servidor()->NumeroMaquinas(gDeclaraciones_73K().CSCD);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.MaquinasGuardadas\n");
    }
}

void cQVMaquinas_73K::RellenarMaquinas_73K() {
    try {
        // The buffer is replaced only if the call succeeds; after an error it still holds the
        // previous machines.
        BufferMaquinas_73K = Servidor()->ObtenerMaquinas_73K(gListaDeclaraciones().SelCSCI);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.RellenarMaquinas_73K\n");
    }
}

void cQVMaquinas_73K::EliminarMaquinas_73K() {
    try {
        // The machine is deleted from its own declaration, as the buffer holds
        // it: the server would delete nothing for any other key without a
        // word. One no longer stored there (another copy of the program
        // deleted it) is gone already.
        std::int32_t declaracion = 0;
        // The test against 0 keeps an unsaved machine from matching a row without a key. If no row
        // matches, `declaracion` stays 0 and the error below is raised before the server is asked.
        for (int fila = 1; fila <= NumeroMaquinas(); ++fila)
            if (selCSMA != 0 && BufferMaquinas_73K(0, fila).CLng() == selCSMA)
                declaracion = BufferMaquinas_73K(1, fila).CLng();
        if (declaracion == 0)
            Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo,
                               "La máquina " + std::to_string(selCSMA) + " no está en la declaración");
        auto servidor = Servidor();
        if (!ContieneMaquina(servidor->ObtenerMaquinas_73K(declaracion), selCSMA)) return;
        servidor->EliminarMaquinas_73K(selCSMA, declaracion);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.EliminarMaquinas_73K\n");
    }
}

void cQVMaquinas_73K::BorrarAltaBaja() {
    try {
        Servidor()->BorrarAltaBaja(gDeclaraciones_73K().CSCD);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.BorrarAltaBaja\n");
    }
}

// Looks in the buffer, then in `porGuardar`, then in storage, and stops at the first match, so the
// server is asked only when the local rows have no such permit.
bool cQVMaquinas_73K::MaquinaRepetida(const Variant& porGuardar) {
    try {
        // While the marks of a modification are completed, permits change in
        // the buffer before anything is stored: the other machines are
        // looked at there as well as in storage.
        for (int fila = 1; fila <= NumeroMaquinas(); ++fila)
            if (BufferMaquinas_73K(0, fila).CLng() != selCSMA && MismoPermiso(BufferMaquinas_73K, fila, Permiso))
                return true;
        // These rows are compared without regard to key: the machine being edited must not be
        // among them yet, or it would be reported as its own repeat.
        if (porGuardar.EsArreglo())
            for (int fila = 1; fila <= porGuardar.UBound(2); ++fila)
                if (MismoPermiso(porGuardar, fila, Permiso)) return true;
        return Servidor()->MaquinaRepetida(gListaDeclaraciones().SelCSCI, Permiso.toStdString(), selCSMA);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.MaquinaRepetida\n");
    }
}

// All checks run, so one permit can bring several faults, and the same code may appear under both
// groups.
Variant cQVMaquinas_73K::ErroresValidacion(const Variant& porGuardar) {
    GeneralQV::Faltas faltas;
    if (Permiso.trimmed().size() < kLongitudPermiso) faltas.Anotar(kGrupoLongitud, kPermisoErroneo);
    if (MaquinaRepetida(porGuardar)) faltas.Anotar(kGrupoPermiso, kPermisoRepetido);
    if (!GeneralQV::TipoEmpresaCorrecto(Permiso)) faltas.Anotar(kGrupoPermiso, kTipoEmpresaErroneo);
    if (!GeneralQV::TipoPermisoDeclarante(Permiso)) faltas.Anotar(kGrupoPermiso, kTipoDistintoDelDeclarante);
    // The length is tested first so that the format check never receives fewer than two
    // characters.
    if (Permiso.size() < 2 || !cQVNuevaDec::validarFormatoPermiso(Permiso)) faltas.Anotar(kGrupoPermiso, kPermisoErroneo);
    return faltas.Buffer();
}

bool cQVMaquinas_73K::ValidarDatos(const Variant& porGuardar) {
    try {
        return frmQVListaErrores::Comunicar(ErroresValidacion(porGuardar), true, Permiso);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVMaquinas.ValidarDatos\n");
    }
}

// The answer is true or Empty, never false. It reads the buffer alone, so marks changed there
// count before they are stored.
Variant cQVMaquinas_73K::ComprobarBlancos() const {
    if (gDeclaraciones_73K().TipoMov != kModificacion) return {};
    for (int fila = 1; fila <= NumeroMaquinas(); ++fila) {
        const Variant& marca = BufferMaquinas_73K(3, fila);
        // A Null mark is not a blank one and is passed over; an empty text or one of blanks
        // counts.
        if (!marca.EsNull() && QString::fromStdString(marca.CStr()).trimmed().isEmpty()) return true;
    }
    return {};
}

// The loops over the buffer use this as their limit, so with no machines they do not run and never
// index a Null.
int cQVMaquinas_73K::NumeroMaquinas() const {
    return BufferMaquinas_73K.EsArreglo() ? BufferMaquinas_73K.UBound(2) : 0;
}
