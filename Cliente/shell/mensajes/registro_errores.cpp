#include "registro_errores.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>

namespace GeneralQV {

namespace {
const QString kRaya(58, QLatin1Char('_'));
const QString kFinLinea = QStringLiteral("\r\n");
constexpr int kMaxSufijos = 100;

// Creates the file only if nothing is there yet; -1 with errno set otherwise.
int crearNuevo(const QString& ruta) {
    return ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}
}  // namespace

QString NombreArchivoError(const QDateTime& momento) {
    return QStringLiteral("Error") + momento.toString(QStringLiteral("yy-MM-dd HH-mm-ss")) + QStringLiteral(".log");
}

QString TextoRegistroError(const QDateTime& momento, const QString& programa, const QString& equipo,
                           const QString& ventana, const QString& evento, const QString& descripcion) {
    QString descripcionCrLf = descripcion;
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

QString EscribirRegistroError(const QString& carpeta, const QString& nombre, const QString& texto) {
    const QString base = nombre.chopped(4);  // without ".log"
    QString ruta = carpeta + nombre;
    int fd = crearNuevo(ruta);
    for (int n = 2; fd < 0 && errno == EEXIST && n <= kMaxSufijos; ++n) {
        ruta = carpeta + base + QStringLiteral(" (%1).log").arg(n);
        fd = crearNuevo(ruta);
    }
    if (fd < 0) return carpeta + nombre;
    const QByteArray datos = texto.toUtf8();
    qsizetype escrito = 0;
    while (escrito < datos.size()) {
        ssize_t n = ::write(fd, datos.constData() + escrito, static_cast<size_t>(datos.size() - escrito));
        if (n <= 0) break;
        escrito += n;
    }
    ::close(fd);
    return ruta;
}

}  // namespace GeneralQV
