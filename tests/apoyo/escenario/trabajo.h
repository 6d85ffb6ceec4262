#pragma once

#include "datos_escenario.h"

namespace Escenario {

class Guion;

// The operator's job on a fresh program folder: the declarant, the census,
// the form-073 declarations by hand and generated, the form-73K declaration,
// the printing, the export of the declarants and a backup, then the way out.
void PasosTrabajo(Guion& guion, const Escena& escena);

// Another fresh program folder: the declarants imported from the file of
// the job, then the job's backup restored and opened, then the way out.
void PasosReinstalacion(Guion& guion, const Escena& escena);

}  // namespace Escenario
