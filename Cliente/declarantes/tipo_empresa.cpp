/*
 * Picks the letter after trimming and upper-casing: "ob12" becomes "OB12" and gives "B"; blank
 * text gives false.
 */
#include "tipo_empresa.h"

namespace GeneralQV {

bool TipoEmpresaCorrecto(const QString& texto) {
    const QString limpio = texto.trimmed().toUpper();
    const QString letra = limpio.startsWith(QLatin1Char('O')) ? limpio.mid(1, 1) : limpio.left(1);
    return letra == QLatin1String("B") || letra == QLatin1String("C");
}

}  // namespace GeneralQV
