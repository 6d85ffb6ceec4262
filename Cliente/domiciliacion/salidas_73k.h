#pragma once

#include <cstdint>

class QWidget;

// Where the form-73K windows lead outside the direct-debit declarations.
// Each `Mostrar…` answers true once its window has taken over, and the
// form-73K window then goes; false leaves the user where they were.
namespace Salidas73K {

// The declarant editor, which comes back to the form-73K list (return code 6).
bool MostrarDeclarante();
// The generation options for the machines of the current declaration,
// modal over the list `lista`; true when the generation window took over.
bool OpcionesGeneracion(QWidget* lista);
// The theoretical census up to an exercise and quarter, modal over the list.
void MostrarCensoTeorico(std::int32_t ejercicio, std::int16_t periodo);
// The declarant chooser, where the list's close leads.
void MostrarSelectorDeclarantes();
// The current declarant's number of census records.
std::int32_t RegistrosCenso();

}  // namespace Salidas73K
