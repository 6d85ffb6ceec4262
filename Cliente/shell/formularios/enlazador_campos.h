#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include "Comun/variant.h"
#include "conversiones.h"

class QWidget;

namespace GeneralQV {

// What the binder needs to know of one kind of record (`tipoEntidad`, the
// business object a window edits). The folder that owns the record numbers
// its kind and registers its table at start-up, so that a new field touches
// only that folder. A table may leave out the members that carry an
// initializer; the two functions are always given.
struct TablaCampos {
    // Writes one field from the text of its control and returns the value it
    // held before: a text, a number or empty.
    std::function<Comun::Variant(const QString& codigo, const QString& valor)> asignar;
    // Marks the record modified after a box changed it.
    std::function<void()> marcarModificado;
    // Whether the window refreshes its buttons once a box marked the record.
    bool presentarBotones = true;
    // The value that a selected option control of the code stands for, or
    // none; no function: the record has no option controls.
    std::function<std::optional<QString>(const QString& codigo)> valorOpcion{};
    // Marks the records modified after an option changed (the window's
    // buttons are refreshed after it); given with `valorOpcion`.
    std::function<void()> marcarOpcion{};
    // When given, what a pass may change: the pass compares it once it is
    // over instead of box by box, for records whose boxes hand over parts of
    // the same fields.
    std::function<QStringList()> estado{};
};

// Registers (or replaces) the table of a kind of record. A kind with no
// table stores nothing.
void RegistrarTablaCampos(std::int32_t tipoEntidad, TablaCampos tabla);

// Stores every bound control of the window (named "txt…", "cn…" or "opt…",
// its field code in the dynamic property "Tag") into the business object of
// the kind, marks the object modified when a value changed and lets the
// window refresh its buttons (its PresentaBotones, called by name; a window
// without it is reported as error 438). A value that cannot be stored is
// reported and leaves its field as it was.
void ComprobarModificaciones(std::int32_t tipoEntidad, QWidget* ventana);

// Runs ComprobarModificaciones for the window after every change the user
// makes to one of its bound edit boxes, however the change comes (typed,
// pasted, dropped, cut, undone), so that what a box shows is what the record
// holds. Called once the window has created its controls.
void EnlazarAlCambiar(std::int32_t tipoEntidad, QWidget* ventana);

// The order in which ComprobarModificaciones visits the window's controls,
// where it matters (parts of one field in several boxes): only these, in
// this order. A window that declares none is visited in the order of its
// widget tree.
void DeclararControlesEnlazados(QWidget* ventana, const QList<QWidget*>& controles);

// Writes one field from the text of its control and returns the value it
// held before: a text, a number or empty.
Comun::Variant AsignarValorCampo(std::int32_t tipoEntidad, const QString& codigoCampo, const QString& valor);

// Helpers for the tables: a field takes the box's text, converted before
// anything is stored, so that a value that does not convert leaves the field
// as it was; each returns the value the field held before.
namespace Campos {

// The box's text as a field's value.
Comun::Variant Texto(const QString& t);
Comun::Variant CambiarTexto(QString& propiedad, const QString& valor);
// `vacioSiCero`: a 0 held is returned as empty, as the box shows it.
template <typename T, typename Convertir>
Comun::Variant CambiarNumero(T& propiedad, const QString& valor, Convertir convertir, bool vacioSiCero) {
    const T nuevo = convertir(valor);
    Comun::Variant anterior = vacioSiCero ? CB(Comun::Variant(propiedad)) : Comun::Variant(propiedad);
    propiedad = nuevo;
    return anterior;
}

// Conversions of a box's text: empty is 0 (A32, A16), not so (A16SinVacio),
// 0 is 1 (A16NoCero), a phone prefix (Prefijo), a date as yyyymmdd (Fecha).
std::int32_t A32(const QString& t);
std::int16_t A16(const QString& t);
std::int16_t A16SinVacio(const QString& t);
std::int16_t A16NoCero(const QString& t);
std::int16_t Prefijo(const QString& t);
std::int32_t Fecha(const QString& t);

}  // namespace Campos

}  // namespace GeneralQV
