#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

#include <memory>

namespace Pruebas {

// A job as the printing system keeps it, with the document as Qt sent it.
struct TrabajoCups {
    int id = 0;
    QString cola;
    QString nombre;
    QString documento;
};

// A CUPS server of the test's own, on its own folders and socket, which keeps
// every job and its document. The program's printing, and the CUPS commands
// the test runs, talk to it until it is destroyed; it is then stopped.
class ServidorCups {
public:
    // Two kinds of queue, each a PPD of its own that passes the PDF on as it
    // comes and prints it nowhere.
    enum class Papel {
        A4SinMargenes,     // A4 by default, the whole sheet printable
        CartaConMargenes,  // Letter by default, 18 pt at the sides and 36 pt above and below
    };

    // A running server; none, and why, where this machine cannot have one
    // (no cupsd installed, or not root).
    static std::unique_ptr<ServidorCups> Arrancar(QString& porque);
    ~ServidorCups();
    ServidorCups(const ServidorCups&) = delete;
    ServidorCups& operator=(const ServidorCups&) = delete;

    // A queue that takes jobs.
    void AnadirCola(const QString& nombre, Papel papel);
    // Runs a CUPS command (lpadmin, cupsreject...) against this server; false,
    // with a failure, when it did not succeed.
    bool Orden(const QString& programa, const QStringList& argumentos);
    // Every job the server knows, the first sent first.
    QList<TrabajoCups> Trabajos() const;
    // Where the server keeps the document of the job `id`.
    QString Documento(int id) const;

private:
    ServidorCups() = default;
    bool Iniciar(const QString& cupsd, QString& porque);

    QTemporaryDir carpeta_{QDir::tempPath() + QStringLiteral("/cups-XXXXXX")};
    pid_t cupsd_ = -1;
    QByteArray servidorAnterior_;
};

}  // namespace Pruebas
