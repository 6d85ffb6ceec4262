/*
 * Compares without regard to case; a blank permit matches only an empty TipEmp.
 */
#include "tipo_permiso_declarante.h"

#include "Cliente/declarantes/cQVDeclarante.h"

namespace GeneralQV {

bool TipoPermisoDeclarante(const QString& permiso) {
    return permiso.trimmed().left(1).toUpper() == gDeclarante().TipEmp.toUpper();
}

}  // namespace GeneralQV
