#include "nif.h"

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cMiscelaneos.h"

namespace Declarantes {

bool NifValido(const QString& nif) {
    auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
    return miscelaneos->ValidaNifCif(nif.toStdString());
}

}  // namespace Declarantes
