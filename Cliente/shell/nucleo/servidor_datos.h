#pragma once

#include <memory>

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"

namespace GeneralQV {

// A data-server class created by its ProgID and pointed at the user
// database, for one operation: the caller lets it go right after.
template <typename Interfaz>
std::shared_ptr<Interfaz> ServidorUsuario(const char* progId) {
    auto servidor = Comun::CrearObjeto<Interfaz>(progId);
    servidor->mdbmod(RutaMdbMod.toStdString());
    return servidor;
}

}  // namespace GeneralQV
