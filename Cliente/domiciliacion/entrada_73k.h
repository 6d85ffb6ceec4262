#pragma once

// The way into the direct-debit declarations: the form choice's form-73K
// option and every window that returns to the form-73K list lead here.
namespace Domiciliacion {

// Shows the current declarant's form-73K list (form 73K becomes the form the
// user works with); true once it is on screen. A failure is reported and
// leaves the user where they were.
bool MostrarListaDeclaraciones_73K();

}  // namespace Domiciliacion
