/*
 * Lists the CanalArchivo objects that are alive, entered by their constructor and taken out by
 * their destructor, so that CerrarCanales can close them without owning them.
 */
#include "canales_archivo.h"

#include <set>

namespace GeneralQV {

namespace {
std::set<CanalArchivo*>& canales() {
    static std::set<CanalArchivo*> abiertos;
    return abiertos;
}
}  // namespace

CanalArchivo::CanalArchivo(const QString& nombre) : QFile(nombre) { canales().insert(this); }

CanalArchivo::~CanalArchivo() { canales().erase(this); }

void CerrarCanales() {
    for (CanalArchivo* canal : canales()) canal->close();
}

}  // namespace GeneralQV
