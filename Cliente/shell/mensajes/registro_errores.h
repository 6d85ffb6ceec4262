#pragma once

#include <QDateTime>
#include <QString>

namespace GeneralQV {

// "Error" and the time as "yy-mm-dd hh-mm-ss", then ".log".
QString NombreArchivoError(const QDateTime& momento);

// The content of one error log: its thirteen lines, each ended by CR LF.
QString TextoRegistroError(const QDateTime& momento, const QString& programa, const QString& equipo,
                           const QString& ventana, const QString& evento, const QString& descripcion);

// Where the log of one error went: the path written, or the path tried when
// it could not be written whole (nothing of it is left there then).
struct RegistroError {
    QString ruta;
    bool escrito = false;
};

// Writes the log as a new file of `carpeta` (the current folder when empty),
// readable by its owner only, never through a file or link already there:
// a name that is taken gets a numbered suffix. The log counts as written once
// all of it is on the disk and its file closed without error.
RegistroError EscribirRegistroError(const QString& carpeta, const QString& nombre, const QString& texto);

// What the user reads of a log that could not be written at `ruta`: that
// the details were not kept, and why, in the program's language.
QString RegistroNoEscrito(const QString& ruta);

}  // namespace GeneralQV
