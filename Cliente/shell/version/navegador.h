#pragma once

#include <functional>

#include <QUrl>

namespace GeneralQV {

// Opens the address with the desktop's handler for its kind (the web browser
// for http and https); false when the desktop has none.
bool AbrirEnNavegador(const QUrl& direccion);

// Puts another opener in place of the desktop's (tests); an empty function
// restores the desktop's.
void PonerNavegador(std::function<bool(const QUrl& direccion)> abrir);

}  // namespace GeneralQV
