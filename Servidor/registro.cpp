/*
 * Maps class names to constructors, so that the exported function can create an object by name and
 * return null for an unknown one.
 */
#include "registro.h"

#include <map>
#include <string>

#include "conexion/QVGeneral.h"

namespace Veldat {

namespace {
// Built on first use, because registrations run from static initializers in other files, whose
// order is not fixed.
std::map<std::string, Constructor>& clases() {
    static std::map<std::string, Constructor> registro;
    return registro;
}
}  // namespace

bool RegistrarClase(const char* nombre, Constructor constructor) {
    clases()[nombre] = std::move(constructor);
    return true;
}

}  // namespace Veldat

extern "C" Comun::IObjeto* TarveloCrearClase(const char* clase) {
    auto& registro = Veldat::clases();
    auto it = registro.find(clase);
    return it == registro.end() ? nullptr : it->second();
}

extern "C" void TarveloLiberarHilo() { Veldat::QVGeneral::LiberarHilo(); }
