#pragma once

#include <functional>
#include <string>

// What the data server needs of the screen: the busy pointer and its one
// message box. The program installs Qt's; tests install recorders.
namespace Comun::Ganchos {

constexpr int PunteroNormal = 0;
constexpr int PunteroEspera = 11;

// Message box styles as the server asks for them.
constexpr int EstiloCritico = 16;

using FuncionPuntero = std::function<void(int valor)>;
using FuncionMensaje = std::function<void(const std::string& texto, int estilo)>;

void InstalarPuntero(FuncionPuntero funcion);
void InstalarMensaje(FuncionMensaje funcion);

// Sets the pointer to one state; it is a state, not a stack.
void PonerPuntero(int valor);
// Shows the message modally and returns when the user has closed it.
void MostrarMensaje(const std::string& texto, int estilo);

// Busy pointer for the life of a scope: on at the start, normal at the end,
// whichever way the scope is left.
class PunteroOcupado {
public:
    PunteroOcupado() { PonerPuntero(PunteroEspera); }
    ~PunteroOcupado() { PonerPuntero(PunteroNormal); }
    PunteroOcupado(const PunteroOcupado&) = delete;
    PunteroOcupado& operator=(const PunteroOcupado&) = delete;
};

}  // namespace Comun::Ganchos
