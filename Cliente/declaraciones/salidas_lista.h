#pragma once

#include <cstdint>

#include "Comun/variant.h"

class QWidget;

// Where the commands of the form-073 declaration list lead outside the
// declarations themselves. Each `Mostrar…` answers true once its window has
// taken over, and the list then goes; false leaves the user in the list.
namespace SalidasLista {

// The declarant editor, which comes back to the list (return code 3).
bool MostrarDeclarante();
// The census list, which comes back to the list.
bool MostrarListaCenso();
// The generation options, modal; true when a generation window took over.
bool OpcionesGeneracion(QWidget* lista);
// The print options for the print selection (key, permit) of one quarter.
void Imprimir(std::int16_t ejercicio, std::int16_t periodo, const Comun::Variant& seleccion);
// The batch print window, which ends at the form choice.
bool MostrarImpresionVarias();
// The declarant chooser, where the list's close leads.
void MostrarSelectorDeclarantes();
// The current declarant's number of census records.
std::int32_t RegistrosCenso();

}  // namespace SalidasLista
