#pragma once

#include <QDateTime>
#include <QString>

namespace GeneralQV {

// "Error" and the time as "yy-mm-dd hh-mm-ss", then ".log".
QString NombreArchivoError(const QDateTime& momento);

// The content of one error log: its thirteen lines, each ended by CR LF.
QString TextoRegistroError(const QDateTime& momento, const QString& programa, const QString& equipo,
                           const QString& ventana, const QString& evento, const QString& descripcion);

// Writes the log as a new file of `carpeta` (the current folder when empty),
// readable by its owner only, never through a file or link already there:
// a name that is taken gets a numbered suffix. Returns the path written, or
// the path tried when nothing could be written.
QString EscribirRegistroError(const QString& carpeta, const QString& nombre, const QString& texto);

}  // namespace GeneralQV
