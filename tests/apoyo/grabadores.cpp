/*
 * Routes the pointer and message hooks into this object's vectors while it lives, then installs
 * empty hooks, not whatever was there before.
 */
#include "grabadores.h"

#include "Comun/ganchos.h"

namespace Pruebas {

GrabadorGanchos::GrabadorGanchos() {
    Comun::Ganchos::InstalarPuntero([this](int valor) { punteros.push_back(valor); });
    Comun::Ganchos::InstalarMensaje(
        [this](const std::string& texto, int estilo) { mensajes.emplace_back(texto, estilo); });
}

GrabadorGanchos::~GrabadorGanchos() {
    Comun::Ganchos::InstalarPuntero({});
    Comun::Ganchos::InstalarMensaje({});
}

}  // namespace Pruebas
