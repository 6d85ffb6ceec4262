/*
 * Hands an address to the desktop, or to a replacement held in the static slot. The kind of
 * address is not checked here, so callers do that first, as LanzarExplorador does with
 * EsDireccionWeb.
 */
#include "Cliente/shell/version/navegador.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl&)>& NavegadorPuesto() {
    static std::function<bool(const QUrl&)> abrir;
    return abrir;
}

}  // namespace

namespace GeneralQV {

bool AbrirEnNavegador(const QUrl& direccion) {
    return NavegadorPuesto() ? NavegadorPuesto()(direccion) : QDesktopServices::openUrl(direccion);
}

void PonerNavegador(std::function<bool(const QUrl&)> abrir) { NavegadorPuesto() = std::move(abrir); }

}  // namespace GeneralQV
