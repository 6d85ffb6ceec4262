#include "Cliente/shell/version/direccion_web.h"

namespace GeneralQV {

bool EsDireccionWeb(const QUrl& direccion) {
    return direccion.isValid() &&
           (direccion.scheme() == QLatin1String("http") || direccion.scheme() == QLatin1String("https")) &&
           !direccion.host().isEmpty();
}

}  // namespace GeneralQV
