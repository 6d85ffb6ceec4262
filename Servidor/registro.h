#pragma once

#include <functional>

#include "../Comun/objeto.h"

namespace Veldat {

using Constructor = std::function<Comun::IObjeto*()>;

// Makes a public class creatable by its ProgID, "Veldat." and its name.
bool RegistrarClase(const char* nombre, Constructor constructor);

}  // namespace Veldat

// Registers `Clase` under its own name when the library loads.
#define VELDAT_CLASE_PUBLICA(Clase) \
    static const bool registrada_##Clase = ::Veldat::RegistrarClase(#Clase, [] { return new Clase(); })
