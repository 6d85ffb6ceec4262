#include "campos_73k.h"

#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace GeneralQV {

namespace {

using Comun::Variant;

Variant asignarDeclaracion73K(const QString& codigo, const QString& valor) {
    using namespace Campos;
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    auto cuenta = [&d] { d.CTADOM = d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC; };
    auto iban = [&d] { d.CTADOM = d.PaisDCCC + d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC; };
    auto parteCuenta = [&](QString& parte) -> Variant {
        // The 20-digit account boxes store only for the exercises that show
        // them: with no exercise yet the IBAN boxes are the ones on screen,
        // and the hidden boxes would empty the account the user typed.
        if (!cQVDeclaraciones_73K::CuentaDeVeinteDigitos(d.Ejercicio)) return Variant();
        Variant anterior = CambiarTexto(parte, valor);
        cuenta();
        return anterior;
    };
    auto parteIban = [&](QString& parte) {
        Variant anterior = CambiarTexto(parte, valor);
        iban();
        return anterior;
    };
    if (codigo == "EJERCICIO") return CambiarNumero(d.Ejercicio, valor, A16, false);
    if (codigo == "PERIODO") {
        const std::int16_t nuevo = Texto(ObtenerPeriodo(valor)).CInt();
        Variant anterior = Texto(DameStringPeriodo(d.Periodo));
        d.Periodo = nuevo;
        return anterior;
    }
    if (codigo == "PAISDC") return Variant();
    if (codigo == "ENTIDAD") return parteCuenta(d.EntidadCC);
    if (codigo == "OFICINA") return parteCuenta(d.OficinaCC);
    if (codigo == "DC") return parteCuenta(d.DigControlCC);
    if (codigo == "CC") return parteCuenta(d.NumeroCC);
    if (codigo == "IBAN1") return parteIban(d.PaisDCCC);
    if (codigo == "IBAN2") return parteIban(d.EntidadCC);
    if (codigo == "IBAN3") return parteIban(d.OficinaCC);
    if (codigo == "IBAN4") return parteIban(d.DigControlCC);
    if (codigo == "IBAN5") return parteIban(d.NumeroCC);
    if (codigo == "IBAN6") {
        Variant anterior = Texto(d.NumeroCC);
        d.NumeroCC += valor;
        iban();
        return anterior;
    }
    if (codigo == "MOV_A" || codigo == "MOV_B" || codigo == "MOV_M") {
        const std::int32_t nuevo = Texto(IndiceTipoMovimiento(valor)).CLng();
        Variant anterior = Texto(CodigoTipoMovimiento(d.TipoMov));
        d.TipoMov = nuevo;
        return anterior;
    }
    return Variant();
}

Variant asignarMaquina73K(const QString& codigo, const QString& valor) {
    using namespace Campos;
    cQVMaquinas_73K& m = gMaquinas_73K();
    if (codigo == "PERMISO") return CambiarTexto(m.Permiso, valor);
    if (codigo == "ALTA" || codigo == "BAJA" || codigo == "BLANCO") {
        const std::int32_t nuevo = Texto(IndiceAltaBaja(valor)).CLng();
        Variant anterior = Texto(CodigoAltaBaja(static_cast<std::int16_t>(m.AltaBaja)));
        m.AltaBaja = nuevo;
        return anterior;
    }
    return Variant();
}

// The value that a selected option of the movement or of the machine's
// entry or exit stands for.
std::optional<QString> valorOpcion73K(const QString& codigo) {
    if (codigo == "MOV_A" || codigo == "ALTA") return QStringLiteral("A");
    if (codigo == "MOV_B" || codigo == "BAJA") return QStringLiteral("B");
    if (codigo == "MOV_M") return QStringLiteral("M");
    if (codigo == "BLANCO") return QStringLiteral(" ");
    return std::nullopt;
}

// What a pass over a form-73K declaration window may change: the two sets of
// account boxes hand over parts of the same fields, so only the values after
// the whole pass tell whether anything changed.
QStringList estadoDeclaracion73K() {
    const cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    QStringList estado{QString::number(d.Ejercicio), QString::number(d.Periodo), QString::number(d.TipoMov),
                       d.PaisDCCC, d.EntidadCC, d.OficinaCC, d.DigControlCC, d.NumeroCC, d.CTADOM};
    for (QString& valor : estado) valor = valor.trimmed().toUpper();
    return estado;
}

}  // namespace

void RegistrarCampos73K() {
    RegistrarTablaCampos(EntidadDeclaracion73K,
                         {.asignar = asignarDeclaracion73K,
                          .marcarModificado = [] { gDeclaraciones_73K().Modificado = true; },
                          .valorOpcion = valorOpcion73K,
                          .marcarOpcion = [] { gDeclaraciones_73K().Modificado = true; },
                          .estado = estadoDeclaracion73K});
    // A machine's entry or exit changes its declaration too.
    RegistrarTablaCampos(EntidadMaquina73K, {.asignar = asignarMaquina73K,
                                             .marcarModificado = [] { gMaquinas_73K().Modificado = true; },
                                             .valorOpcion = valorOpcion73K,
                                             .marcarOpcion = [] {
                                                 gDeclaraciones_73K().Modificado = true;
                                                 gMaquinas_73K().Modificado = true;
                                             }});
}

}  // namespace GeneralQV
