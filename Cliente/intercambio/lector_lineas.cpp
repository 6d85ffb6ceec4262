#include "lector_lineas.h"

#include <QIODevice>

namespace Intercambio {

bool LectorLineas::Fin() const { return pendientes_.isEmpty() && fichero_.atEnd(); }

QByteArray LectorLineas::Siguiente() {
    if (pendientes_.isEmpty()) Leer();
    return pendientes_.isEmpty() ? QByteArray() : pendientes_.takeFirst();
}

void LectorLineas::Leer() {
    QByteArray tramo = fichero_.readLine();
    // A CR right before the LF belongs to it; one at the very end of the file
    // ends the last line.
    bool terminado = tramo.endsWith('\n');
    if (terminado) tramo.chop(1);
    if (tramo.endsWith('\r')) {
        tramo.chop(1);
        terminado = true;
    }
    // Every CR left inside ends a line of its own.
    pendientes_ = tramo.split('\r');
    if (!terminado && pendientes_.constLast().isEmpty()) pendientes_.removeLast();
}

}  // namespace Intercambio
