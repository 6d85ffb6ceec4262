/*
 * Converts between QString and std::string around the shared NIF routines; the check runs on a
 * cMiscelaneos object created for each call.
 */
#include "nif.h"

#include "Comun/fabrica.h"
#include "Comun/interfaces/_cMiscelaneos.h"
#include "Comun/nif.h"

namespace Declarantes {

bool NifValido(const QString& nif) {
    auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
    return miscelaneos->ValidaNifCif(nif.toStdString());
}

QString FormaNif(const QString& nif) { return QString::fromStdString(Comun::FormaNif(nif.toStdString())); }

}  // namespace Declarantes
