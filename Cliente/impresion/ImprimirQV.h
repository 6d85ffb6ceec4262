#pragma once

#include <functional>
#include <memory>

class DestinoImpresion;

// The drawing of forms 073 and 73K from the print job gImprimir, the
// declaration context, the current declarant and, for form 73K, the current
// form-73K declaration and its machines. Each chosen copy is one print job, in
// the order administration, declarant, draft, named by form, declarant,
// period, permit (form 073) and copy; a run printed to a file puts every copy
// into that one file, a page each, in the same order.
namespace ImprimirQV {

// Form 073: every declaration of the print selection, in its order.
void ImprimirSeleccion();
// The chosen copies of the current declaration: form 073 as loaded in the
// print job; form 73K (exercise up to 2014, 20-digit account) after its check.
void ImprimirDeclaracion();

// The check of the current form-73K declaration that runs before it prints
// (it shows its own error list); none set prints without one.
void PonerComprobacion73K(std::function<bool()> comprobar);

// Where a run prints; by default the program's current printer. Tests put
// their own in place; an empty function restores the default.
void PonerDestino(std::function<std::unique_ptr<DestinoImpresion>()> crear);

}  // namespace ImprimirQV

namespace ImprimirQV2015 {

// Form 73K from exercise 2015: the account as a row of 24 IBAN cells.
void ImprimirDeclaracion();

}  // namespace ImprimirQV2015
