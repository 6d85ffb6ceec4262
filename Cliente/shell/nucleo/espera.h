#pragma once

#include <functional>

namespace GeneralQV {

// Lets the given milliseconds pass on the monotonic clock while the window
// messages that arrive are processed; user input waits until afterwards.
void EsperarProcesandoMensajes(int milisegundos);

// Puts another wait in place of the real one (tests); an empty function
// restores the real one.
void PonerEspera(std::function<void(int milisegundos)> espera);

}  // namespace GeneralQV
