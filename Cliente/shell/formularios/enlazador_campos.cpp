#include "enlazador_campos.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/shell/nucleo/codigos_73k.h"
#include "cajas_texto.h"
#include "conversiones.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace GeneralQV {

namespace {

using Comun::Variant;

Variant texto(const QString& t) { return Variant(t.toStdString()); }

Variant cambiarTexto(QString& propiedad, const QString& valor) {
    Variant anterior = texto(propiedad);
    propiedad = valor;
    return anterior;
}

// The new value is converted before anything is stored, so a value that does
// not convert leaves the field as it was.
template <typename T, typename Convertir>
Variant cambiarNumero(T& propiedad, const QString& valor, Convertir convertir, bool vacioSiCero) {
    const T nuevo = convertir(valor);
    Variant anterior = vacioSiCero ? CB(Variant(propiedad)) : Variant(propiedad);
    propiedad = nuevo;
    return anterior;
}

std::int32_t a32(const QString& t) { return BC(texto(t)).CLng(); }
std::int16_t a16(const QString& t) { return BC(texto(t)).CInt(); }
std::int16_t a16SinBC(const QString& t) { return texto(t).CInt(); }
std::int16_t a16NoCero(const QString& t) { return NU(texto(t)).CInt(); }
std::int16_t prefijo(const QString& t) { return Variant(a32(t)).CInt(); }
std::int32_t fecha(const QString& t) { return gFecha().StringToLong(t, 0); }

Variant declarante(const QString& codigo, const QString& valor) {
    cQVDeclarante& d = gDeclarante();
    if (codigo == "NOMBRE") return cambiarTexto(d.Nombre, valor);
    if (codigo == "NIF") return cambiarTexto(d.NIF, valor);
    if (codigo == "EMPOPE") {
        // Held with its leading "O": compared without it, as the box shows it.
        Variant anterior = texto(d.EmpOpe.startsWith(QLatin1Char('O')) ? d.EmpOpe.mid(1) : d.EmpOpe);
        d.EmpOpe = QStringLiteral("O") + valor;
        d.TipEmp = valor.left(1);
        return anterior;
    }
    if (codigo == "SIGLAS") return cambiarTexto(d.Siglas, valor);
    if (codigo == "DOMICILIO") return cambiarTexto(d.Domicilio, valor);
    if (codigo == "NUMERO") return cambiarNumero(d.Numero, valor, a32, true);
    if (codigo == "LETRA") return cambiarTexto(d.Letra, valor);
    if (codigo == "MANO") return cambiarTexto(d.Mano, valor);
    if (codigo == "ESCAL") return cambiarTexto(d.Escal, valor);
    if (codigo == "PISO") return cambiarTexto(d.Piso, valor);
    if (codigo == "PROVIN") return cambiarNumero(d.Provin, valor, a16, true);
    if (codigo == "CODMUN") return cambiarNumero(d.CMuni, valor, a16, true);
    if (codigo == "MUNICI") return cambiarTexto(d.Munici, valor);
    if (codigo == "CPOST") return cambiarNumero(d.CPost, valor, a32, true);
    if (codigo == "TELPRE") return cambiarNumero(d.Telepre, valor, prefijo, true);
    if (codigo == "TELNUM") return cambiarNumero(d.TelNum, valor, a32, true);
    return texto(valor);
}

// The fields that a form-073 declaration and a census record share.
template <typename Registro>
std::optional<Variant> maquinaInstalada(Registro& r, const QString& codigo, const QString& valor) {
    if (codigo == "NUMREG") return cambiarTexto(r.NUMREG, valor);
    if (codigo == "NOMMOD") return cambiarTexto(r.NOMMOD, valor);
    if (codigo == "SERIE") return cambiarTexto(r.SERIE, valor);
    if (codigo == "FECPER") return cambiarNumero(r.FECPER, valor, fecha, false);
    if (codigo == "INIF") return cambiarTexto(r.INIF, valor);
    if (codigo == "INOMBRE") return cambiarTexto(r.INOMBRE, valor);
    if (codigo == "IDIRLOC") return cambiarTexto(r.IDIRLOC, valor);
    if (codigo == "INUMLOC") return cambiarNumero(r.INUMLOC, valor, a32, false);
    if (codigo == "INOMLOC") return cambiarTexto(r.INOMLOC, valor);
    if (codigo == "INOMMUN") return cambiarTexto(r.INOMMUN, valor);
    if (codigo == "ICODPOS") return cambiarNumero(r.ICODPOS, valor, a32, false);
    if (codigo == "INOMPRO") return cambiarTexto(r.INOMPRO, valor);
    return std::nullopt;
}

Variant declaracion073(const QString& codigo, const QString& valor) {
    cQVDeclaraciones& d = gDeclaraciones();
    if (codigo == "PUESTOS") return cambiarNumero(d.PUESTOS, valor, a16SinBC, false);
    return maquinaInstalada(d, codigo, valor).value_or(texto(valor));
}

Variant censo(const QString& codigo, const QString& valor) {
    cQVCenso& c = gCenso();
    if (codigo == "NUMPER") return cambiarTexto(c.NUMPER, valor);
    if (codigo == "NUMPUE") return cambiarNumero(c.NUMPUE, valor, a16NoCero, false);
    return maquinaInstalada(c, codigo, valor).value_or(texto(valor));
}

Variant declaracion73K(const QString& codigo, const QString& valor) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    auto cuenta = [&d] { d.CTADOM = d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC; };
    auto iban = [&d] { d.CTADOM = d.PaisDCCC + d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC; };
    auto parteCuenta = [&](QString& parte) -> Variant {
        // The 20-digit account boxes store only for the exercises that show
        // them: with no exercise yet the IBAN boxes are the ones on screen,
        // and the hidden boxes would empty the account the user typed.
        if (!cQVDeclaraciones_73K::CuentaDeVeinteDigitos(d.Ejercicio)) return Variant();
        Variant anterior = cambiarTexto(parte, valor);
        cuenta();
        return anterior;
    };
    auto parteIban = [&](QString& parte) {
        Variant anterior = cambiarTexto(parte, valor);
        iban();
        return anterior;
    };
    if (codigo == "EJERCICIO") return cambiarNumero(d.Ejercicio, valor, a16, false);
    if (codigo == "PERIODO") {
        const std::int16_t nuevo = texto(ObtenerPeriodo(valor)).CInt();
        Variant anterior = texto(DameStringPeriodo(d.Periodo));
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
        Variant anterior = texto(d.NumeroCC);
        d.NumeroCC += valor;
        iban();
        return anterior;
    }
    if (codigo == "MOV_A" || codigo == "MOV_B" || codigo == "MOV_M") {
        const std::int32_t nuevo = texto(IndiceTipoMovimiento(valor)).CLng();
        Variant anterior = texto(CodigoTipoMovimiento(d.TipoMov));
        d.TipoMov = nuevo;
        return anterior;
    }
    return Variant();
}

Variant maquina73K(const QString& codigo, const QString& valor) {
    cQVMaquinas_73K& m = gMaquinas_73K();
    if (codigo == "PERMISO") return cambiarTexto(m.Permiso, valor);
    if (codigo == "ALTA" || codigo == "BAJA" || codigo == "BLANCO") {
        const std::int32_t nuevo = texto(IndiceAltaBaja(valor)).CLng();
        Variant anterior = texto(CodigoAltaBaja(static_cast<std::int16_t>(m.AltaBaja)));
        m.AltaBaja = nuevo;
        return anterior;
    }
    return Variant();
}

constexpr int kMetodoNoAdmitido = 438;
constexpr char kControlesEnlazados[] = "ControlesEnlazados";

// A bound window must have it: a window without it would keep its buttons
// stale without a sign.
void presentarBotones(QWidget* ventana) {
    if (!QMetaObject::invokeMethod(ventana, "PresentaBotones"))
        Comun::LanzarError(kMetodoNoAdmitido, "El objeto no admite esta propiedad o método: " +
                                                  ventana->objectName().toStdString() + ".PresentaBotones");
}

void marcarModificado(std::int32_t tipoEntidad, QWidget* ventana) {
    switch (tipoEntidad) {
        case EntidadDeclarante: gDeclarante().Modificado = true; break;
        case EntidadDeclaracion073: gDeclaraciones().Modificado = true; return;
        case EntidadCenso: gCenso().Modificado = true; return;
        case EntidadDeclaracion73K: gDeclaraciones_73K().Modificado = true; break;
        case EntidadMaquina73K: gMaquinas_73K().Modificado = true; break;
        default: return;
    }
    presentarBotones(ventana);
}

bool esCajaEnlazada(const QWidget* control) {
    const QString nombre = control->objectName();
    return nombre.startsWith(QStringLiteral("txt")) || nombre.startsWith(QStringLiteral("cn"));
}

QString textoDe(QWidget* control) {
    if (auto* caja = qobject_cast<QLineEdit*>(control)) return caja->text();
    return control->property("Text").toString();
}

// The new value that a selected option stands for, or none.
std::optional<QString> valorOpcion(const QString& codigo, bool seleccionada) {
    if (!seleccionada) return std::nullopt;
    if (codigo == "MOV_A" || codigo == "ALTA") return QStringLiteral("A");
    if (codigo == "MOV_B" || codigo == "BAJA") return QStringLiteral("B");
    if (codigo == "MOV_M") return QStringLiteral("M");
    if (codigo == "BLANCO") return QStringLiteral(" ");
    return std::nullopt;
}

// Stores one control. `deUnaVez`: the declaration's fields are compared once
// the whole pass is over, not box by box.
void comprobarControl(std::int32_t tipoEntidad, QWidget* ventana, QWidget* control, bool deUnaVez) {
    const QString nombre = control->objectName();
    const QString codigo = control->property("Tag").toString().toUpper();
    if (esCajaEnlazada(control)) {
        const QString valor = textoDe(control).toUpper();
        const Variant anterior = AsignarValorCampo(tipoEntidad, codigo, valor);
        if (!deUnaVez && valor.trimmed() != QString::fromStdString(anterior.CStr()).trimmed().toUpper())
            marcarModificado(tipoEntidad, ventana);
    }
    if (nombre.startsWith(QStringLiteral("opt"))) {
        auto* opcion = qobject_cast<QRadioButton*>(control);
        const auto valor = valorOpcion(codigo, opcion && opcion->isChecked());
        if (!valor) return;
        const Variant anterior = AsignarValorCampo(tipoEntidad, codigo, *valor);
        if (!deUnaVez && QString::fromStdString(anterior.CStr()) != *valor) {
            gDeclaraciones_73K().Modificado = true;
            if (tipoEntidad == EntidadMaquina73K) gMaquinas_73K().Modificado = true;
            presentarBotones(ventana);
        }
    }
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

// The controls in the order the window declared them; without a declared
// order, the order of its widget tree.
QList<QWidget*> controlesEnOrden(QWidget* ventana) {
    const QVariant declarados = ventana->property(kControlesEnlazados);
    if (!declarados.isValid()) return ventana->findChildren<QWidget*>();
    QList<QWidget*> controles;
    for (const QString& nombre : declarados.toStringList())
        if (auto* control = ventana->findChild<QWidget*>(nombre)) controles.append(control);
    return controles;
}

}  // namespace

Variant AsignarValorCampo(std::int32_t tipoEntidad, const QString& codigoCampo, const QString& valor) {
    switch (tipoEntidad) {
        case EntidadDeclarante: return declarante(codigoCampo, valor);
        case EntidadDeclaracion073: return declaracion073(codigoCampo, valor);
        case EntidadCenso: return censo(codigoCampo, valor);
        case EntidadDeclaracion73K: return declaracion73K(codigoCampo, valor);
        case EntidadMaquina73K: return maquina73K(codigoCampo, valor);
        default: return Variant();
    }
}

void DeclararControlesEnlazados(QWidget* ventana, const QList<QWidget*>& controles) {
    QStringList nombres;
    for (const QWidget* control : controles) nombres.append(control->objectName());
    ventana->setProperty(kControlesEnlazados, nombres);
}

void EnlazarAlCambiar(std::int32_t tipoEntidad, QWidget* ventana) {
    for (QWidget* control : controlesEnOrden(ventana)) {
        auto* caja = qobject_cast<QLineEdit*>(control);
        if (caja && esCajaEnlazada(caja))
            AlCambiarTexto(caja, [tipoEntidad, ventana] { ComprobarModificaciones(tipoEntidad, ventana); });
    }
}

void ComprobarModificaciones(std::int32_t tipoEntidad, QWidget* ventana) {
    const QByteArray nombre = ventana->objectName().toUtf8();
    const bool deUnaVez = tipoEntidad == EntidadDeclaracion73K;
    const QStringList antes = deUnaVez ? estadoDeclaracion73K() : QStringList();
    for (QWidget* control : controlesEnOrden(ventana))
        EjecutarProtegido(nombre.constData(), "GeneralQV.ComprobarModificaciones",
                          [&] { comprobarControl(tipoEntidad, ventana, control, deUnaVez); });
    if (deUnaVez && estadoDeclaracion73K() != antes)
        EjecutarProtegido(nombre.constData(), "GeneralQV.ComprobarModificaciones",
                          [&] { marcarModificado(tipoEntidad, ventana); });
}

}  // namespace GeneralQV
