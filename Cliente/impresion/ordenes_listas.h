#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The print commands of the declaration lists: each fills the print job from
// the list's selected row and opens the print window. A list calls these from
// its command's handler, inside its own error handling.
namespace OrdenesImpresion {

// Print command of the form-073 list: the selected declaration (its key and
// permit number) with the row's exercise and period name. The print options
// dialog opens modally over the list, which gets the focus back afterwards.
void ImprimirDeclaracion073(QWidget* lista, const QString& clave, const QString& permiso, std::int16_t ejercicio,
                            const QString& periodo);

// Print-several command of the form-073 list: the selected declaration as a
// one-entry selection, then the batch selection window. True when the window
// opened: the list unloads itself then, and stays when it did not.
// `despues` is the step after the batch window's OK or Cancel (the form choice).
bool ImprimirVarias073(const QString& clave, const QString& permiso, std::function<void()> despues);

// Print command of the form-73K list: the declaration shown (its key) with
// the row's exercise and period name; it prints from the current form-73K
// declaration and its machines.
void ImprimirDeclaracion73K(QWidget* lista, const QString& clave, std::int16_t ejercicio, const QString& periodo);

}  // namespace OrdenesImpresion
