/*
 * Builds the name and the text of an error log and puts it on disk as a file of its own.
 * EscribirRegistroError tries the given name, then numbered ones, until crearNuevo makes a file,
 * and removes that file if the write, the sync or the close fails. RegistroNoEscrito words such a
 * failure from the path that came back.
 */
#include "registro_errores.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <cerrno>

#include "Cliente/shell/mensajes/razon_fichero.h"
#include "Cliente/shell/nucleo/cadenas.h"

namespace GeneralQV {

namespace {
const QString kRaya(58, QLatin1Char('_'));
const QString kFinLinea = QStringLiteral("\r\n");
constexpr int kMaxSufijos = 100;
// "The details of the error could not be kept in the file %1: %2."
constexpr int kRegistroNoEscrito = 752;

// Creates the file only if nothing is there yet; -1 with errno set otherwise.
int crearNuevo(const QString& ruta) {
    // O_EXCL makes the check and the creation one step, so two processes that log an error in the
    // same second cannot end up in one file.
    return ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Every byte written and on the disk.
bool EscribirEntero(int fd, const QByteArray& datos) {
    // write may take fewer bytes than asked, so each turn goes on from the first byte not yet
    // taken. Empty data skip the loop and are only synced.
    for (qsizetype escrito = 0; escrito < datos.size();) {
        const ssize_t n = ::write(fd, datos.constData() + escrito, static_cast<size_t>(datos.size() - escrito));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        escrito += n;
    }
    return ::fsync(fd) == 0;
}
}  // namespace

QString NombreArchivoError(const QDateTime& momento) {
    return QStringLiteral("Error") + momento.toString(QStringLiteral("yy-MM-dd HH-mm-ss")) + QStringLiteral(".log");
}

QString TextoRegistroError(const QDateTime& momento, const QString& programa, const QString& equipo,
                           const QString& ventana, const QString& evento, const QString& descripcion) {
    QString descripcionCrLf = descripcion;
    // Pairs become a single LF first; replacing LF directly would turn "a\r\nb" into "a\r\r\nb".
    descripcionCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), kFinLinea);
    const QStringList lineas = {
        QStringLiteral("Error generado el ") + momento.toString(QStringLiteral("dd/MM/yy HH:mm:ss")) +
            QStringLiteral(" por el"),
        QStringLiteral("ejecutable ") + programa,
        QStringLiteral("en la máquina ") + equipo,
        kRaya,
        QString(),
        QStringLiteral("  Formulario           ") + ventana,
        QStringLiteral("  Evento                  ") + evento,
        QStringLiteral("  Descripción       ") + kFinLinea + kFinLinea + descripcionCrLf,
        kRaya,
        QString(),
        QString(),
    };
    return lineas.join(kFinLinea) + kFinLinea;
}

RegistroError EscribirRegistroError(const QString& carpeta, const QString& nombre, const QString& texto) {
    // Four characters are cut without looking at them, so the name must end as NombreArchivoError
    // ends it.
    const QString base = nombre.chopped(4);  // without ".log"
    QString ruta = carpeta + nombre;
    int fd = crearNuevo(ruta);
    // The second name tried ends in " (2).log" and the last in " (100).log". Only a taken name
    // moves on to the next; another error, such as a missing folder, ends the search at once.
    for (int n = 2; fd < 0 && errno == EEXIST && n <= kMaxSufijos; ++n) {
        ruta = carpeta + base + QStringLiteral(" (%1).log").arg(n);
        fd = crearNuevo(ruta);
    }
    if (fd < 0) return {carpeta + nombre, false};
    bool escrito = EscribirEntero(fd, texto.toUtf8());
    // close stands before the && so that the descriptor is released even after a failed write.
    escrito = ::close(fd) == 0 && escrito;
    // A cut or empty log would be taken for the error's whole account.
    if (!escrito) ::unlink(QFile::encodeName(ruta).constData());
    return {ruta, escrito};
}

QString RegistroNoEscrito(const QString& ruta) {
    return CargarTexto(kRegistroNoEscrito)
        .arg(QDir::toNativeSeparators(ruta), RazonFalloEscritura(ruta, CarpetaFichero::DelPrograma));
}

}  // namespace GeneralQV
