/*
 * Carries what a window's bound controls show into the business object behind it, through a table
 * of callbacks registered for each kind of record. A pass visits the controls, hands each box's
 * text or selected option's value to the table, and detects a change from the old value handed
 * back or, where the table has estado, from snapshots taken around the whole pass. A change marks
 * the record and asks the window to refresh its buttons. The tables sit in one map shared by the
 * whole process, so a kind must be registered before its windows run a pass.
 */
#include "enlazador_campos.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>

#include <map>

#include "cajas_texto.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/mensajes/errores.h"

namespace GeneralQV {

namespace Campos {

using Comun::Variant;

Variant Texto(const QString& t) { return Variant(t.toStdString()); }

Variant CambiarTexto(QString& propiedad, const QString& valor) {
    Variant anterior = Texto(propiedad);
    propiedad = valor;
    return anterior;
}

std::int32_t A32(const QString& t) { return BC(Texto(t)).CLng(); }
std::int16_t A16(const QString& t) { return BC(Texto(t)).CInt(); }
std::int16_t A16SinVacio(const QString& t) { return Texto(t).CInt(); }
std::int16_t A16NoCero(const QString& t) { return NU(Texto(t)).CInt(); }
// Reads 32 bits first, so empty counts as 0 as in A32, then narrows through the Variant's
// conversion. A plain C++ cast would wrap silently: 40000 would become -25536.
std::int16_t Prefijo(const QString& t) { return Variant(A32(t)).CInt(); }
std::int32_t Fecha(const QString& t) { return gFecha().StringToLong(t, 0); }

}  // namespace Campos

namespace {

using Comun::Variant;

constexpr int kMetodoNoAdmitido = 438;
constexpr char kControlesEnlazados[] = "ControlesEnlazados";

std::map<std::int32_t, TablaCampos>& tablas() {
    // Built on first use, so tables registered from static initializers elsewhere find the map
    // ready whatever order those run in.
    static std::map<std::int32_t, TablaCampos> registradas;
    return registradas;
}

const TablaCampos* tablaDe(std::int32_t tipoEntidad) {
    const auto encontrada = tablas().find(tipoEntidad);
    // The pointer leads into a map node, which stays put when other kinds are registered.
    // Registering the same kind again overwrites the table behind it.
    return encontrada == tablas().end() ? nullptr : &encontrada->second;
}

// A bound window must have it: a window without it would keep its buttons
// stale without a sign.
void presentarBotones(QWidget* ventana) {
    // The lookup goes through Qt's meta-object, so PresentaBotones must be a slot or Q_INVOKABLE
    // that takes no arguments; otherwise the call returns false.
    if (!QMetaObject::invokeMethod(ventana, "PresentaBotones"))
        Comun::LanzarError(kMetodoNoAdmitido, "El objeto no admite esta propiedad o método: " +
                                                  ventana->objectName().toStdString() + ".PresentaBotones");
}

void marcarModificado(const TablaCampos* tabla, QWidget* ventana) {
    if (!tabla) return;
    tabla->marcarModificado();
    if (tabla->presentarBotones) presentarBotones(ventana);
}

bool esCajaEnlazada(const QWidget* control) {
    const QString nombre = control->objectName();
    return nombre.startsWith(QStringLiteral("txt")) || nombre.startsWith(QStringLiteral("cn"));
}

QString textoDe(QWidget* control) {
    if (auto* caja = qobject_cast<QLineEdit*>(control)) return caja->text();
    // A control without a Text property gives an invalid QVariant, which reads as an empty string.
    return control->property("Text").toString();
}

// Stores one control. `deUnaVez`: the record's fields are compared once the
// whole pass is over, not box by box.
void comprobarControl(std::int32_t tipoEntidad, QWidget* ventana, QWidget* control, bool deUnaVez) {
    const TablaCampos* tabla = tablaDe(tipoEntidad);
    const QString nombre = control->objectName();
    const QString codigo = control->property("Tag").toString().toUpper();
    if (esCajaEnlazada(control)) {
        const QString valor = textoDe(control).toUpper();
        const Variant anterior = AsignarValorCampo(tipoEntidad, codigo, valor);
        // The field has already been written here; this only decides whether to mark the record.
        // Case and outer spaces do not count: a held "abc" against "ABC " in the box is no change.
        if (!deUnaVez && valor.trimmed() != QString::fromStdString(anterior.CStr()).trimmed().toUpper())
            marcarModificado(tabla, ventana);
    }
    if (nombre.startsWith(QStringLiteral("opt")) && tabla && tabla->valorOpcion) {
        auto* opcion = qobject_cast<QRadioButton*>(control);
        // Only the checked button speaks for its field; without this, an unchecked one visited
        // later would overwrite the choice.
        if (!opcion || !opcion->isChecked()) return;
        const auto valor = tabla->valorOpcion(codigo);
        if (!valor) return;
        const Variant anterior = AsignarValorCampo(tipoEntidad, codigo, *valor);
        if (!deUnaVez && QString::fromStdString(anterior.CStr()) != *valor) {
            tabla->marcarOpcion();
            // The table's presentarBotones flag governs boxes only, so an option refreshes the
            // buttons without consulting it.
            presentarBotones(ventana);
        }
    }
}

// The controls in the order the window declared them; without a declared
// order, the order of its widget tree.
QList<QWidget*> controlesEnOrden(QWidget* ventana) {
    const QVariant declarados = ventana->property(kControlesEnlazados);
    // An invalid property means nothing was declared. A declared but empty list is valid and
    // visits no control.
    if (!declarados.isValid()) return ventana->findChildren<QWidget*>();
    QList<QWidget*> controles;
    for (const QString& nombre : declarados.toStringList())
        if (auto* control = ventana->findChild<QWidget*>(nombre)) controles.append(control);
    return controles;
}

}  // namespace

void RegistrarTablaCampos(std::int32_t tipoEntidad, TablaCampos tabla) {
    tablas()[tipoEntidad] = std::move(tabla);
}

Variant AsignarValorCampo(std::int32_t tipoEntidad, const QString& codigoCampo, const QString& valor) {
    const TablaCampos* tabla = tablaDe(tipoEntidad);
    return tabla ? tabla->asignar(codigoCampo, valor) : Variant();
}

void DeclararControlesEnlazados(QWidget* ventana, const QList<QWidget*>& controles) {
    QStringList nombres;
    // Names are kept rather than pointers, and each pass looks them up again, so a control deleted
    // meanwhile is skipped. Each control needs its own objectName before this call.
    for (const QWidget* control : controles) nombres.append(control->objectName());
    ventana->setProperty(kControlesEnlazados, nombres);
}

void EnlazarAlCambiar(std::int32_t tipoEntidad, QWidget* ventana) {
    for (QWidget* control : controlesEnOrden(ventana)) {
        // Only line edits start a pass, but that pass stores the whole window, including options
        // and other boxes changed since.
        auto* caja = qobject_cast<QLineEdit*>(control);
        if (caja && esCajaEnlazada(caja))
            AlCambiarTexto(caja, [tipoEntidad, ventana] { ComprobarModificaciones(tipoEntidad, ventana); });
    }
}

void ComprobarModificaciones(std::int32_t tipoEntidad, QWidget* ventana) {
    // Held in a local because constData() must stay valid through the guarded calls below.
    const QByteArray nombre = ventana->objectName().toUtf8();
    const TablaCampos* tabla = tablaDe(tipoEntidad);
    const bool deUnaVez = tabla && tabla->estado;
    const QStringList antes = deUnaVez ? tabla->estado() : QStringList();
    // Each control gets its own guarded call, so a value that fails to convert does not keep the
    // remaining controls from being stored.
    for (QWidget* control : controlesEnOrden(ventana))
        EjecutarProtegido(nombre.constData(), "GeneralQV.ComprobarModificaciones",
                          [&] { comprobarControl(tipoEntidad, ventana, control, deUnaVez); });
    // Boxes that share a field may alter it in passing; comparing only the end states ignores
    // differences that cancel out within the pass.
    if (deUnaVez && tabla->estado() != antes)
        EjecutarProtegido(nombre.constData(), "GeneralQV.ComprobarModificaciones",
                          [&] { marcarModificado(tabla, ventana); });
}

}  // namespace GeneralQV
