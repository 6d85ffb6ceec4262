#pragma once

#include <QString>

// The online version check and the reading of the program's own version.
// The state lives in gActOnline() (cActOnline.h).
namespace ActualizacionOnline {

// Outcomes of a download and of the reading of its file, also kept in
// gActOnline().SitAct().
constexpr int kFalloDescarga = 1;
constexpr int kDescargado = 3;
constexpr int kIlegible = 4;

// Waits a second, downloads and reads the offered version and shows the
// outcome in its window; the outcome is left in gActOnline().SitAct().
void ComprobarActualizacion();

// Downloads the update service's answer into "version.ini" in the program's
// folder: 3 downloaded, 1 failed (no file left), 4 the old file could not go.
int DescargarVersion();

// Downloads the address into the file: 3 when a successful answer within
// the time and size limits was written, otherwise 1 and no file is left. Only
// an http or https address with a host is requested; any other gives 1 at once.
int DescargarFichero(const QString& direccion, const QString& destino);

// The value of the key in the section of a private-profile (ini) file, at
// most 1023 characters; one blank when the file, section or key is missing.
QString LeerIni(const QString& seccion, const QString& clave, const QString& archivo);

// Reads the offered version, address and description from "version.ini" and
// compares the version with the program's: 0 read, 4 not readable.
int LeerVersion();

// Reads the program's version from the program file into gActOnline() and
// GeneralQV::VersionPrograma; a file without one is reported to the user.
void ObtenerVersionPrograma();

// How long and how large a download may be, the time counted over the whole
// request; an ini text is small and the service answers at once.
struct LimitesDescarga {
    int milisegundos = 15000;
    qint64 bytes = 64 * 1024;
};
void PonerLimites(const LimitesDescarga& limites);

}  // namespace ActualizacionOnline
