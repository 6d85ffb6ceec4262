/*
 * Cuts a path just after its last "/": in "a/b" that is at 1 and two characters stay, while a
 * missing one gives -1 and so none.
 */
#include "directorio.h"

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

QString Directorio(const QString& ruta) {
    try {
        return ruta.left(ruta.lastIndexOf(QLatin1Char('/')) + 1);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Directorio\n");
    }
}

}  // namespace GeneralQV
