/*
 * Keeps one callback for the pointer and one for messages, and forwards calls to them. Installing
 * replaces the earlier callback; while none is installed, a call does nothing.
 */
#include "ganchos.h"

namespace Comun::Ganchos {

namespace {
FuncionPuntero& puntero() {
    static FuncionPuntero f;
    return f;
}
FuncionMensaje& mensaje() {
    static FuncionMensaje f;
    return f;
}
}  // namespace

void InstalarPuntero(FuncionPuntero funcion) { puntero() = std::move(funcion); }
void InstalarMensaje(FuncionMensaje funcion) { mensaje() = std::move(funcion); }

void PonerPuntero(int valor) {
    if (puntero()) puntero()(valor);
}

void MostrarMensaje(const std::string& texto, int estilo) {
    if (mensaje()) mensaje()(texto, estilo);
}

}  // namespace Comun::Ganchos
