#pragma once

#include <QList>
#include <QString>

#include <cstdint>

#include "Comun/variant.h"

class QWidget;

namespace GeneralQV {

// Which business object a window edits.
enum TipoEntidad : std::int32_t {
    EntidadDeclarante = 0,
    EntidadDeclaracion073 = 1,
    EntidadCenso = 2,
    EntidadDeclaracion73K = 3,
    EntidadMaquina73K = 4,
};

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

}  // namespace GeneralQV
