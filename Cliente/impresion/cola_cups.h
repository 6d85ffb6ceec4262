#pragma once

#include <QString>

// What the printing system (CUPS) tells of a printer queue beyond what Qt
// asks it for: whether the queue takes new jobs, and how it answered the last
// job sent to it.
namespace ColaCups {

// False when the queue refuses new jobs, or is gone. A stopped queue still
// takes them and holds them until it starts again.
bool AceptaTrabajos(const QString& impresora);

// How the printing system answered the last job sent from this thread. Qt
// hands a printer's job over when its painter ends, and does not look at the
// answer; nothing else talks to the printing system in between.
enum class Respuesta { Admitido, SinCola, Rechazado };
Respuesta UltimoTrabajo();

}  // namespace ColaCups
