/*
 * Holds the header of a form-073 declaration from its proposal or typing until its relation row is
 * inserted. Sugerencia and ObtPeriodo fill fields, AvisoLimites refuses a year or quarter out of
 * range, ValidarDatos reports the faults and GuardarDeclaracion sends the row. GuardarDeclaracion
 * checks nothing itself, so validation has to come first. The declarant's key is read from
 * gDeclarante() at each call, which must therefore hold the right declarant by then.
 */
#include "cQVNuevaDec.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

namespace {

using Comun::Variant;
using GeneralQV::EjercicioMaximo;
using GeneralQV::EjercicioMinimo;
using GeneralQV::PeriodoMaximo;

auto Relacion() { return GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones"); }

constexpr int kTextoEjercicioAnterior = 82;
constexpr int kTextoEjercicioPosterior = 84;
constexpr int kTextoPeriodoMaximo = 85;

// "El ejercicio debe ser … al año 2026" / "Ekitaldia 2026 urtea … behar da".
QString AvisoAnio(int texto, std::int16_t anio) {
    // The Spanish sentence ends with the year, while the Basque one carries it in the middle, so
    // the two are assembled in different orders.
    if (GeneralQV::IdiomaOffset == 0) return GeneralQV::CargarTexto(texto) + QLatin1Char(' ') + QString::number(anio);
    return QStringLiteral("Ekitaldia ") + QString::number(anio) + GeneralQV::CargarTexto(texto);
}

}  // namespace

cQVNuevaDec& gNuevaDec() {
    static cQVNuevaDec cabecera;
    return cabecera;
}

void cQVNuevaDec::InicializaDatos() {
    Periodo = 0;
    Ejercicio = 0;
    Permiso.clear();
}

void cQVNuevaDec::ObtPeriodo(const QString& nombre) {
    Periodo = static_cast<std::int16_t>(GeneralQV::ObtenerPeriodo(nombre).toInt());
}

void cQVNuevaDec::Sugerencia(const Variant& lista) {
    try {
        if (lista.EsNull()) return;
        const int ultima = lista.UBound(2);
        // The first index is the column and the second the row. A last row of 2024 and 2 proposes
        // 2024 and 3; one of 2024 and 4 proposes 2025 and 1, provided 2024 is below
        // EjercicioMaximo. With nothing acceptable to propose, both fields go back to 0, which
        // means none chosen.
        const std::int16_t anio = Variant(lista(1, ultima).CStr()).CInt();
        const std::int16_t trimestre = Variant(lista(2, ultima).CStr()).CInt();
        if (anio < EjercicioMinimo || anio > EjercicioMaximo) {
            Ejercicio = 0;
            Periodo = 0;
        } else if (trimestre < 4) {
            Ejercicio = anio;
            Periodo = static_cast<std::int16_t>(trimestre + 1);
        } else if (anio < EjercicioMaximo) {
            Ejercicio = static_cast<std::int16_t>(anio + 1);
            Periodo = 1;
        } else {
            Ejercicio = 0;
            Periodo = 0;
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVNuevaDec.Sugerencia\n");
    }
}

Variant cQVNuevaDec::FilaRelacion() const {
    Variant fila = Variant::Arreglo(0, 3);
    // The server receives the values by position, so this order is part of the contract with
    // GuardarDeclaraciones.
    fila(0) = gDeclarante().CSDE;
    fila(1) = Ejercicio;
    fila(2) = Periodo;
    fila(3) = Permiso.toStdString();
    return fila;
}

std::int32_t cQVNuevaDec::GuardarDeclaracion() {
    try {
        return Relacion()->GuardarDeclaraciones(FilaRelacion());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVNuevaDec.GuardarDeclaracion\n");
    }
}

bool cQVNuevaDec::DecDuplicadas(bool generacion) {
    const auto relacion = Relacion();
    const std::string permiso = Permiso.toStdString();
    if (generacion) return relacion->DecDuplicadasConDetalle(gDeclarante().CSDE, Ejercicio, Periodo, permiso);
    return relacion->DecDuplicadas(gDeclarante().CSDE, Ejercicio, Periodo, permiso);
}

Variant cQVNuevaDec::ErroresValidacion(bool generacion) {
    try {
        // No rule stops the others, so one pass collects the faults together. An empty permit
        // meets all three permit conditions below. The length is measured without outer blanks:
        // "BS123" followed by a space counts as five and is refused.
        GeneralQV::Faltas faltas;
        if (Ejercicio == 0) faltas.Anotar(1, 11);
        if (Periodo == 0) faltas.Anotar(2, 12);
        // This asks the server even when the year or quarter is still 0; a failure there leaves
        // through the catch below, as DecDuplicadas has none of its own.
        if (DecDuplicadas(generacion)) faltas.Anotar(5, 13);
        if (Permiso.isEmpty()) faltas.Anotar(3, 15);
        if (Permiso.trimmed().size() < 6) faltas.Anotar(4, 22);
        if (!validarFormatoPermiso(Permiso)) faltas.Anotar(4, 22);
        return faltas.Buffer();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVNuevaDec.ValidarDatos\n");
    }
}

bool cQVNuevaDec::ValidarDatos(bool generacion) {
    return frmQVListaErrores::Comunicar(ErroresValidacion(generacion));
}

bool cQVNuevaDec::validarFormatoPermiso(const QString& permiso) {
    if (permiso.isEmpty()) return false;
    const QChar tipo = permiso.at(0);
    if (tipo != QLatin1Char('B') && tipo != QLatin1Char('C')) return false;
    if (permiso.size() < 2) return true;
    const QChar segundo = permiso.at(1);
    // After "B" only S, G or H is accepted, and after "C" only 0 to 9: "BS" and "C1" pass, "B1"
    // and "CS" do not.
    if (tipo == QLatin1Char('B')) return QStringLiteral("SGH").contains(segundo);
    return segundo >= QLatin1Char('0') && segundo <= QLatin1Char('9');
}

QString cQVNuevaDec::AvisoEjercicioPosterior() { return AvisoAnio(kTextoEjercicioPosterior, EjercicioMaximo); }

QString cQVNuevaDec::AvisoEjercicioAnterior() { return AvisoAnio(kTextoEjercicioAnterior, EjercicioMinimo); }

QString cQVNuevaDec::AvisoPeriodoPosterior() {
    return GeneralQV::CargarTexto(kTextoPeriodoMaximo) + QLatin1Char(' ') + GeneralQV::DameStringPeriodo(PeriodoMaximo);
}

bool cQVNuevaDec::PermisoDeJuego(const QString& permiso) { return permiso.size() >= 2 && !permiso.at(1).isDigit(); }

bool cQVNuevaDec::PeriodoFueraDeLimite(std::int16_t ejercicio, std::int16_t periodo) {
    return periodo > PeriodoMaximo && ejercicio == EjercicioMaximo;
}

QString cQVNuevaDec::AvisoLimites() const {
    // A year of fewer than four digits, or a proposal in the last year, gets
    // past the checks made while typing: the header is checked whole again.
    if (Ejercicio == 0) return {};
    if (Ejercicio > EjercicioMaximo) return AvisoEjercicioPosterior();
    if (Ejercicio < EjercicioMinimo) return AvisoEjercicioAnterior();
    if (PeriodoFueraDeLimite(Ejercicio, Periodo)) return AvisoPeriodoPosterior();
    return {};
}
