#pragma once

// The built program run whole, on a copy of its folder, under the offscreen
// platform, with one of the tests' input plugins standing in for the user.

#include <QDir>
#include <QProcess>
#include <QString>

#include <filesystem>

namespace Pruebas {

struct SalidaDelPrograma {
    bool termino = false;
    QProcess::ExitStatus estado = QProcess::CrashExit;
    int codigo = -1;
    // Every message of Qt's carries its kind ("fatal: ..."), so that a fatal
    // one is seen whatever its text.
    QString errores;
};

// A copy of the delivered program folder, as "Tarvelo" inside `carpeta`,
// with the delivered databases: the built folder holds whatever its user
// has done with the program since.
inline std::filesystem::path CopiaDelPrograma(const QString& carpeta) {
    const std::filesystem::path programa = std::filesystem::path(carpeta.toStdString()) / "Tarvelo";
    std::filesystem::create_directories(programa.parent_path());
    std::filesystem::copy(CARPETA_PROGRAMA_ENTREGADA, programa, std::filesystem::copy_options::recursive);
    for (const char* base : {"RIZIVIRI.mdb", "VUDUDODU.mdb"})
        std::filesystem::copy_file(std::filesystem::path(TABLAS_ENTREGADAS) / base, programa / "Tablas" / base,
                                   std::filesystem::copy_options::overwrite_existing);
    return programa;
}

// Runs the program of the folder with the plugin given as
// QT_QPA_GENERIC_PLUGINS ("key:arguments"), waiting at most `limiteMs`
// for a program that would otherwise wait for a user forever.
inline SalidaDelPrograma EjecutarPrograma(const std::filesystem::path& programa, const QString& complemento,
                                          int limiteMs, const QProcessEnvironment& ademas = QProcessEnvironment()) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(COMPLEMENTOS_PRUEBA));
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), complemento);
    entorno.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    entorno.insert(ademas);
    proceso.setProcessEnvironment(entorno);
    proceso.setWorkingDirectory(QString::fromStdString(programa.parent_path().string()));
    proceso.start(QString::fromStdString((programa / "tarvelo").string()), {});
    SalidaDelPrograma salida;
    if (!proceso.waitForStarted()) return salida;
    salida.termino = proceso.waitForFinished(limiteMs);
    if (!salida.termino) {
        proceso.kill();
        proceso.waitForFinished();
    }
    salida.estado = proceso.exitStatus();
    salida.codigo = proceso.exitCode();
    salida.errores = QString::fromLocal8Bit(proceso.readAllStandardError());
    return salida;
}

}  // namespace Pruebas
