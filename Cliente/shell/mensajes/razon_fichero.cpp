/*
 * Puts into words, in Spanish and Basque, why a file could not be written or read. It is meant for
 * use after the failure: it examines the path as it is at that moment, from the folder inwards,
 * and gives the first obstacle it finds. FalloEscrituraFichero and FalloLecturaFichero set that
 * reason in a full sentence with the path.
 */
#include "razon_fichero.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "Cliente/shell/nucleo/idioma.h"

namespace GeneralQV {

namespace {

// Below this the disk is taken as full: a write of a few pages or lines
// failed there.
constexpr qint64 kEspacioMinimo = 64 * 1024;

// A negative count means the free space is unknown, and that is not taken as full. With 65535
// bytes available the disk counts as full, with 65536 it does not.
bool DiscoLleno(const QString& carpeta) {
    const QStorageInfo disco(carpeta);
    return disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < kEspacioMinimo;
}

}  // namespace

// The order of the checks decides the answer when several obstacles hold: a read-only folder on a
// full disk is reported as read-only. `donde` changes only the advice: another folder is suggested
// just when the user chose this one.
QString RazonFalloEscritura(const QString& ruta, CarpetaFichero donde) {
    const bool elegida = donde == CarpetaFichero::Elegida;
    const QFileInfo info(ruta);
    const QFileInfo carpeta(info.absolutePath());
    if (!carpeta.isDir()) return IDI(QStringLiteral("la carpeta no existe"), QStringLiteral("karpeta ez dago"));
    // A file not yet created is no obstacle, so the kind is looked at only when something of that
    // name exists, such as a folder.
    if (info.exists() && !info.isFile())
        return IDI(QStringLiteral("no es un fichero normal"), QStringLiteral("ez da fitxategi arrunta"));
    // A new file needs only a writable folder; one that exists must be writable itself as well.
    if (!carpeta.isWritable() || (info.exists() && !info.isWritable()))
        return elegida ? IDI(QStringLiteral("el fichero o su carpeta es de solo lectura; elija otra carpeta"),
                             QStringLiteral("fitxategia edo bere karpeta irakurtzeko soilik da; aukeratu beste "
                                            "karpeta bat"))
                       : IDI(QStringLiteral("el fichero o su carpeta es de solo lectura; permita escribir en "
                                            "ellos"),
                             QStringLiteral("fitxategia edo bere karpeta irakurtzeko soilik da; utzi haietan "
                                            "idazten"));
    if (DiscoLleno(carpeta.absoluteFilePath()))
        return elegida ? IDI(QStringLiteral("no queda espacio libre en el disco; libere espacio o elija otra "
                                            "carpeta"),
                             QStringLiteral("diskoan ez dago leku librerik; egin lekua edo aukeratu beste karpeta "
                                            "bat"))
                       : IDI(QStringLiteral("no queda espacio libre en el disco; libere espacio"),
                             QStringLiteral("diskoan ez dago leku librerik; egin lekua"));
    // Reached when nothing on the disk explains the failure.
    return IDI(QStringLiteral("el sistema no permitió escribirlo"), QStringLiteral("sistemak ez du idazten utzi"));
}

QString RazonFalloLectura(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!QFileInfo(info.absolutePath()).isDir())
        return IDI(QStringLiteral("la carpeta no existe"), QStringLiteral("karpeta ez dago"));
    // Comes before the check of the kind, because isFile is also false for a file that does not
    // exist.
    if (!info.exists()) return IDI(QStringLiteral("el fichero no existe"), QStringLiteral("fitxategia ez dago"));
    if (!info.isFile()) return IDI(QStringLiteral("no es un fichero normal"), QStringLiteral("ez da fitxategi arrunta"));
    if (!info.isReadable())
        return IDI(QStringLiteral("no tiene permiso para leerlo"), QStringLiteral("ez duzu irakurtzeko baimenik"));
    return IDI(QStringLiteral("el sistema no permitió leerlo"), QStringLiteral("sistemak ez du irakurtzen utzi"));
}

QString FalloEscrituraFichero(const QString& ruta, CarpetaFichero carpeta) {
    // Both values go in with a single call to arg, which replaces the markers in one pass. With
    // two chained calls, a path containing "%2" would have that part replaced by the reason.
    return IDI(QStringLiteral("No se puede escribir el fichero %1: %2"),
               QStringLiteral("Ezin da %1 fitxategia idatzi: %2"))
        .arg(ruta, RazonFalloEscritura(ruta, carpeta));
}

QString FalloLecturaFichero(const QString& ruta) {
    return IDI(QStringLiteral("No se puede leer el fichero %1: %2"),
               QStringLiteral("Ezin da %1 fitxategia irakurri: %2"))
        .arg(ruta, RazonFalloLectura(ruta));
}

}  // namespace GeneralQV
