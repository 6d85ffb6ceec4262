/*
 * Checks the company-type letter of operator and permit numbers, ignoring case.
 */
#include "tipo_empresa.h"

#include "Cliente/declarantes/cQVDeclarante.h"

namespace GeneralQV {

bool TipoEmpresaCorrecto(const QString& texto) {
    const QString limpio = texto.trimmed().toUpper();
    // "OB12" and "B12" both give B; a lone "O" gives an empty letter, which fails.
    const QString letra = limpio.startsWith(QLatin1Char('O')) ? limpio.mid(1, 1) : limpio.left(1);
    return letra == QLatin1String("B") || letra == QLatin1String("C");
}

bool TipoPermisoDeclarante(const QString& permiso) {
    return permiso.trimmed().left(1).toUpper() == gDeclarante().TipEmp.toUpper();
}

}  // namespace GeneralQV
