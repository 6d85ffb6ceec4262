#pragma once

// What the tests of failures of data files read: the program's messages
// about them, and the error log that each names, written in a temporary
// folder of the test's own.

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "Cliente/shell/mensajes/puntos_modales.h"

namespace Pruebas {

// The texts of the program's messages about failures of data files so far:
// those asked at its message box under the data-file title, in either language.
inline QStringList AvisosFalloDatos() {
    QStringList textos;
    for (const QStringList& pregunta : GeneralQV::PuntosModales::Preguntas(QStringLiteral("Mensaje")))
        if (pregunta.value(1) == QStringLiteral("Fichero de datos") || pregunta.value(1) == QStringLiteral("Datu-fitxategia"))
            textos << pregunta.value(0);
    return textos;
}

// The error logs go to a folder of the test's own while the object lives.
class RegistrosPropios {
public:
    RegistrosPropios() { qputenv("TMPDIR", carpeta.path().toUtf8()); }
    ~RegistrosPropios() { qunsetenv("TMPDIR"); }
    RegistrosPropios(const RegistrosPropios&) = delete;
    RegistrosPropios& operator=(const RegistrosPropios&) = delete;

    // The path of the log in that folder that `texto` names, or empty.
    QString Nombrado(const QString& texto) const {
        const QString carpetaLogs = carpeta.path() + QLatin1Char('/');
        const qsizetype desde = texto.indexOf(carpetaLogs);
        const qsizetype hasta = desde < 0 ? -1 : texto.indexOf(QStringLiteral(".log"), desde);
        return hasta < 0 ? QString() : texto.mid(desde, hasta + 4 - desde);
    }
    // That log, read whole.
    QString Leer(const QString& texto) const {
        QFile archivo(Nombrado(texto));
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }

    QTemporaryDir carpeta;
};

}  // namespace Pruebas
