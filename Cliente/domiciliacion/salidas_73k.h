#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// Where the form-73K windows lead outside the direct-debit declarations.
// Each `Mostrar…` answers true once its window has taken over, and the
// form-73K window then goes; false leaves the user where they were.
// The program's wiring installs them at start.
namespace Salidas73K {

// The declarant editor, which comes back to the form-73K list (return code 6).
inline std::function<bool()> MostrarDeclarante;
// The generation options for the machines of the current declaration,
// modal over the list `lista`; true when the generation window took over.
inline std::function<bool(QWidget* lista)> OpcionesGeneracion;
// The theoretical census up to an exercise and quarter, modal over the list.
inline std::function<void(std::int32_t ejercicio, std::int16_t periodo)> MostrarCensoTeorico;
// The declarant chooser, where the list's close leads.
inline std::function<void()> MostrarSelectorDeclarantes;
// The current declarant's number of census records.
inline std::function<std::int32_t()> RegistrosCenso;
// Printing checks the declaration the list shows with `comprobar` before it
// draws it.
inline std::function<void(std::function<bool()> comprobar)> PonerComprobacionImpresion;
// The print command: the declaration shown (its key) with the row's
// exercise and period name.
inline std::function<void(QWidget* lista, const QString& clave, std::int16_t ejercicio, const QString& periodo)>
    Imprimir;

}  // namespace Salidas73K
