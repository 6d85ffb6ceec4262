/*
 * Holds the form-73K declaration being worked on, checks it and sends it to the data server as one
 * row. The bank account exists twice, as separate parts and joined in `CTADOM`, and its layout
 * depends on `Ejercicio`, which must therefore be set before an account is split or joined.
 * Validation gathers faults as group and code pairs for the error list. Saving does not validate,
 * so a caller runs the checks first.
 */
#include "cQVDeclaraciones_73K.h"

#include <array>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/mensajes/faltas.h"
#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cMiscelaneos.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"

namespace {

using Comun::Variant;

// The `kGrupo…` values are the first half of a fault pair and the others the second. Codes 26, 27
// and 28 are also what `ComprobarCuentaCorriente` returns directly.
constexpr std::int16_t kGrupoEjercicio = 0;
constexpr std::int16_t kGrupoPeriodo = 1;
constexpr std::int16_t kGrupoCuenta = 2;
constexpr std::int16_t kFaltaEjercicio = 11;
constexpr std::int16_t kFaltaPeriodo = 12;
constexpr std::int16_t kEjercicioNoAdmitido = 34;
constexpr std::int16_t kCuentaNoDomiciliable = 26;
constexpr std::int16_t kCuentaErronea = 27;
constexpr std::int16_t kEntidadNoColaboradora = 28;
constexpr std::int16_t kIbanIncorrecto = 33;

// The entities that collaborate in collecting the tax, as the local check knows them.
constexpr std::array<const char*, 16> kEntidadesColaboradoras = {
    "0182", "3035", "0049", "0128", "0030", "0138", "0075", "0019",
    "0081", "2100", "2038", "3008", "3183", "2085", "2095", "0216"};

std::string Std(const QString& texto) { return texto.toStdString(); }

// Each character as a digit; any other character is a type mismatch.
std::array<int, 10> Digitos(const QString& parte) {
    // There is room for ten digits, so a part may have at most ten characters; a shorter one
    // leaves zeros in the unused places.
    std::array<int, 10> digitos{};
    for (qsizetype i = 0; i < parte.size(); ++i) {
        const QChar c = parte.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            Comun::LanzarError(Comun::Errores::TiposNoCoinciden, "No coinciden los tipos");
        digitos[static_cast<std::size_t>(i)] = c.digitValue();
    }
    return digitos;
}

// Remainders 0 and 1 stand as they are and the others are taken from 11, so the result is always
// one digit. A sum of 12 leaves 1 and gives 1; a sum of 13 leaves 2 and gives 9.
int DigitoEsperado(int suma) {
    const int resto = suma % 11;
    return resto < 2 ? resto : 11 - resto;
}

}  // namespace

cQVDeclaraciones_73K& gDeclaraciones_73K() {
    static cQVDeclaraciones_73K declaracion;
    return declaracion;
}

// Seven columns, 0 to 6, whose order is the contract with the data server. The declarant's key
// comes from the current declarant, so that object must be the owner of this declaration when it
// is saved.
Variant cQVDeclaraciones_73K::Fila() const {
    Variant fila = Variant::Arreglo(0, 6);
    fila(0) = CSCD;
    fila(1) = gDeclarante().CSDE;
    fila(2) = Ejercicio;
    fila(3) = Periodo;
    fila(4) = Std(GeneralQV::CodigoTipoMovimiento(TipoMov));
    fila(5) = Std(CTADOM);
    // `CTADOM` goes as it stands and is not rebuilt from the parts here: code that changes a part
    // must refresh it too.
    fila(6) = static_cast<std::int32_t>(TOTMAQ);
    return fila;
}

// The key is only returned; `CSCD` keeps its value until the caller assigns it, and while it is 0
// a second save would insert again.
std::int32_t cQVDeclaraciones_73K::GuardarDeclaracion_73K() {
    try {
        auto servidor = GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones");
        return Variant(servidor->GuardarDeclaracion_73K(Fila())).CLng();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclaraciones.GuardarDeclaracion_73K\n");
    }
}

std::int32_t cQVDeclaraciones_73K::GuardarConMaquinas_73K(Variant& maquinas, Comun::MaquinasGuardadas73K guardadas) {
    try {
        auto servidor = GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones");
        // `maquinas` is passed on by reference, which lets the keys of new machines come back to
        // the caller in the same array.
        return servidor->GuardarDeclaracionConMaquinas_73K(Fila(), maquinas, guardadas);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclaraciones.GuardarConMaquinas_73K\n");
    }
}

// Exercise 2014 gives 4 + 4 + 2 + 10 = 20 characters; 2015 puts the four of `PaisDCCC` in front
// and gives 24.
QString cQVDeclaraciones_73K::CuentaSegunEjercicio() const {
    const QString cuenta20 = EntidadCC + OficinaCC + DigControlCC + NumeroCC;
    return Ejercicio > kUltimoEjercicioCuenta20 ? PaisDCCC + cuenta20 : cuenta20;
}

void cQVDeclaraciones_73K::RepartirCuenta(const QString& cuenta) {
    if (Ejercicio > kUltimoEjercicioCuenta20) {
        PaisDCCC = cuenta.mid(0, 4);
        EntidadCC = cuenta.mid(4, 4);
        OficinaCC = cuenta.mid(8, 4);
        DigControlCC = cuenta.mid(12, 2);
    } else {
        // The shorter layout has no country part, so one left from an earlier account must not
        // stay behind.
        PaisDCCC.clear();
        EntidadCC = cuenta.mid(0, 4);
        OficinaCC = cuenta.mid(4, 4);
        DigControlCC = cuenta.mid(8, 2);
    }
    // For an account of full length these are positions 10 to 19 of 20, or 14 to 23 of 24, so one
    // line serves both layouts.
    NumeroCC = cuenta.right(10);
    CTADOM = CuentaSegunEjercicio();
}

bool cQVDeclaraciones_73K::ValidarDatos() {
    try {
        return frmQVListaErrores::Comunicar(ErroresValidacion());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclaraciones.ValidarDatos\n");
    }
}

bool cQVDeclaraciones_73K::ValidarParaConsultar() {
    try {
        // With a stored, unmodified declaration the argument is false: the accepted years are not
        // tested, but a missing exercise, period or wrong account is still a fault.
        return frmQVListaErrores::Comunicar(ErroresValidacion(CSCD == 0 || Modificado));
    } catch (...) {
        Comun::RelanzarConEtiqueta("cDeclaraciones.ValidarDatos\n");
    }
}

bool cQVDeclaraciones_73K::EjercicioAdmitido() const {
    return Ejercicio >= GeneralQV::EjercicioMinimo && Ejercicio <= GeneralQV::EjercicioMaximo;
}

// The account is tested first and its outcome kept in two variables; the faults are noted
// afterwards in the order exercise, period, account. No fault stops the later checks.
Variant cQVDeclaraciones_73K::ErroresValidacion(bool limitesEjercicio) {
    GeneralQV::Faltas faltas;
    const QString cuenta = CuentaSegunEjercicio();
    // A withdrawal or a modification may leave its account blank.
    const bool probarCuenta = TipoMov == 0 || !CTADOM.trimmed().isEmpty();
    std::int16_t codigoCuenta = 0;
    bool ibanRechazado = false;
    if (probarCuenta) {
        auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
        if (Ejercicio <= kUltimoEjercicioCuenta20) {
            codigoCuenta = Variant(miscelaneos->ValidarCta(GeneralQV::ObtenerBancos(), Std(EntidadCC), Std(OficinaCC),
                                                           Std(DigControlCC), Std(NumeroCC), true, true))
                               .CInt();
        } else if (!miscelaneos->validarIbanYcta(GeneralQV::ObtenerBancos(), Std(cuenta), true, true)) {
            // The account inside the IBAN tells whether its entity is the reason.
            const std::int16_t codigo = miscelaneos->ValidarCta(GeneralQV::ObtenerBancos(), Std(cuenta.mid(4, 4)),
                                                                Std(cuenta.mid(8, 4)), Std(cuenta.mid(12, 2)),
                                                                Std(cuenta.mid(14)), true, true);
            // Suppose the IBAN is refused. If the inner account gives 4 and the second IBAN call
            // accepts, only code 28 is noted; if that call refuses too, both 33 and 28 are. If the
            // inner account gives 2, `codigoCuenta` stays 0, the second call is skipped and 33
            // stands alone.
            if (codigo == 4 || codigo == 5) codigoCuenta = codigo;
            // An IBAN that is right but for its entity reports the entity alone.
            ibanRechazado = codigoCuenta == 0 ||
                            !miscelaneos->validarIbanYcta(GeneralQV::ObtenerBancos(), Std(cuenta), true, false);
        }
    }
    // A missing exercise would also fall outside the accepted years; the `else` keeps it to one
    // fault.
    if (Ejercicio == 0)
        faltas.Anotar(kGrupoEjercicio, kFaltaEjercicio);
    else if (limitesEjercicio && !EjercicioAdmitido())
        faltas.Anotar(kGrupoEjercicio, kEjercicioNoAdmitido);
    if (Periodo == 0) faltas.Anotar(kGrupoPeriodo, kFaltaPeriodo);
    if (ibanRechazado) faltas.Anotar(kGrupoCuenta, kIbanIncorrecto);
    // Code 27 can come only from the 20-digit branch, because the IBAN branch lets through no
    // account code but 4 and 5.
    if (codigoCuenta == 4 || codigoCuenta == 5)
        faltas.Anotar(kGrupoCuenta, kEntidadNoColaboradora);
    else if (codigoCuenta > 0)
        faltas.Anotar(kGrupoCuenta, kCuentaErronea);
    return faltas.Buffer();
}

// Stops at the first fault, unlike `ErroresValidacion`, and looks at neither the exercise nor the
// country part.
Variant cQVDeclaraciones_73K::ComprobarCuentaCorriente() const {
    if (EntidadCC.isEmpty() || OficinaCC.isEmpty() || DigControlCC.isEmpty() || NumeroCC.isEmpty() ||
        EntidadCC.size() != 4 || OficinaCC.size() != 4 || DigControlCC.size() != 2 || NumeroCC.size() != 10)
        return kCuentaErronea;
    // Zeros satisfy both control digits, since a sum of 0 expects 0. Without this test such an
    // account would get as far as the entity list and come out as 28 instead of 27.
    if (EntidadCC == QLatin1String("0000") && OficinaCC == QLatin1String("0000") &&
        DigControlCC == QLatin1String("00") && NumeroCC == QLatin1String("0000000000"))
        return kCuentaErronea;

    // The lengths were tested with blanks included, so trimming can shorten a part; zeros on the
    // left restore it, as " 182" becomes "0182". A blank inside a part remains and makes `Digitos`
    // raise an error.
    const QString entidad = RellenarCadena(EntidadCC.trimmed(), 4, QStringLiteral("0"));
    const QString oficina = RellenarCadena(OficinaCC.trimmed(), 4, QStringLiteral("0"));
    const QString control = RellenarCadena(DigControlCC.trimmed(), 2, QStringLiteral("0"));
    const QString numero = RellenarCadena(NumeroCC.trimmed(), 10, QStringLiteral("0"));
    const auto e = Digitos(entidad);
    const auto o = Digitos(oficina);
    const auto c = Digitos(control);
    const auto n = Digitos(numero);

    // The first control digit covers entity and office. For 0049 and 0001 the sum is 5·4 + 10·9 +
    // 6·1 = 116, the remainder 6, and the expected digit 5.
    const int suma1 = 4 * e[0] + 8 * e[1] + 5 * e[2] + 10 * e[3] + 9 * o[0] + 7 * o[1] + 3 * o[2] + 6 * o[3];
    if (c[0] != DigitoEsperado(suma1)) return kCuentaErronea;
    // The second control digit covers the ten digits of the number. For 0000000012 the sum is 3·1
    // + 6·2 = 15, the remainder 4, and the expected digit 7. A mismatch here returns 26, while one
    // in the first digit returns 27.
    static constexpr std::array<int, 10> pesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int suma2 = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) suma2 += pesos[i] * n[i];
    if (c[1] != DigitoEsperado(suma2)) return kCuentaNoDomiciliable;

    // For this entity the number must begin with the last three digits of the office, followed by
    // 0, 1, or 4 and then 1 to 3. With office 0123, numbers starting 1230, 1231 or 12342 pass and
    // 12345 does not.
    if (entidad == QLatin1String("3035")) {
        if (oficina.right(3) != numero.left(3)) return kCuentaNoDomiciliable;
        const QChar cuarto = numero.at(3), quinto = numero.at(4);
        const bool admitido = cuarto == QLatin1Char('0') || cuarto == QLatin1Char('1') ||
                              (cuarto == QLatin1Char('4') && QStringLiteral("123").contains(quinto));
        if (!admitido) return kCuentaNoDomiciliable;
    }
    if (entidad == QLatin1String("0182")) {
        // Conversion drops leading zeros, so 31 means a number that starts 031. Every refused
        // value is below 100; a number starting 310 is not affected.
        const int prefijo = numero.left(3).toInt();
        const auto en = [prefijo](int desde, int hasta) { return prefijo >= desde && prefijo <= hasta; };
        if (en(31, 38) || prefijo == 41 || prefijo == 42 || prefijo == 49 || prefijo == 50 || en(52, 55) ||
            en(57, 60) || en(66, 70) || en(73, 80) || prefijo == 82 || prefijo == 83 || prefijo == 92 ||
            prefijo == 94 || prefijo == 95 || prefijo == 97 || prefijo == 98)
            return kCuentaNoDomiciliable;
    }
    // Reached only when digits and entity rules hold, so 28 means a well-formed account at an
    // entity outside the list.
    for (const char* colaboradora : kEntidadesColaboradoras)
        if (entidad == QLatin1String(colaboradora)) return std::int16_t{0};
    return kEntidadNoColaboradora;
}

QString cQVDeclaraciones_73K::RellenarCadena(const QString& texto, std::int16_t longitud, const QString& relleno) {
    // Only a blank filler cuts. Text longer than `longitud` with another filler, an empty one
    // included, ends in the error below.
    if (relleno == QLatin1String(" ") && longitud < texto.size()) return texto.left(longitud);
    const qsizetype falta = longitud - texto.size();
    if (falta < 0) Comun::LanzarError(Comun::Errores::ArgumentoNoValido, "Llamada a procedimiento o argumento no válido");
    // "7" to length 2 with "0" gives "07"; "AB" to length 4 with a blank gives "AB" and two
    // blanks. An empty filler also fills with blanks.
    if (relleno == QLatin1String("0")) return QString(falta, QLatin1Char('0')) + texto;
    return texto + QString(falta, relleno.isEmpty() ? QLatin1Char(' ') : relleno.at(0));
}
