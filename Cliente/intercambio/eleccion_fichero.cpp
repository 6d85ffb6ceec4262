/*
 * Asks for the transfer file's path in a dialog that starts from the current one.
 */
#include "eleccion_fichero.h"

#include "Cliente/shell/mensajes/dialogo_fichero.h"
#include "Cliente/shell/nucleo/directorio.h"
#include "Cliente/shell/nucleo/idioma.h"

namespace Intercambio {

QString ElegirFichero(QWidget* ventana, const QString& actual) {
    const QString elegido = GeneralQV::AbrirFichero(
        ventana, {GeneralQV::IDI(QStringLiteral("Cambiar fichero de salida"), QStringLiteral("Aldatu fitxategia")),
                  actual, QStringLiteral("*.txt (*)"), GeneralQV::Directorio(actual), QStringLiteral("txt")});
    // One test covers both refusals: neither a cancelled dialog nor a bare name gives a folder.
    return GeneralQV::Directorio(elegido).isEmpty() ? actual : elegido;
}

}  // namespace Intercambio
