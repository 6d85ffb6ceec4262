#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

namespace Intercambio {

// Reads a text file line by line, without the line ends. A line ends at
// CR LF, at LF or at a lone CR, whichever system wrote the file; the last
// line may have no end.
class LectorLineas {
public:
    explicit LectorLineas(QIODevice& fichero) : fichero_(fichero) {}

    // Whether every line has been read.
    bool Fin() const;
    QByteArray Siguiente();

private:
    // The lines of the next stretch of the file up to an LF or its end.
    void Leer();

    QIODevice& fichero_;
    QList<QByteArray> pendientes_;
};

}  // namespace Intercambio
