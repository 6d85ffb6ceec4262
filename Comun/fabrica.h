#pragma once

#include <memory>
#include <string>

#include "error_ejecucion.h"
#include "objeto.h"

namespace Comun {

// Folder of the running executable, with no trailing separator.
std::string CarpetaPrograma();

// Creates a class by its ProgID ("Veldat.cQVDeclarante"): the library that
// serves the prefix is loaded from the program's own folder at first use.
// An unknown library or class is error 429.
std::shared_ptr<IObjeto> CrearObjeto(const std::string& progId);

// Lets every loaded library release what it keeps for the calling thread
// (the data server's connection) now, while whatever its clean-up reaches
// through the hooks still exists, rather than after `main` has returned.
void LiberarHilo();

// The same, seen through the class's interface.
template <typename Interfaz>
std::shared_ptr<Interfaz> CrearObjeto(const std::string& progId) {
    auto objeto = std::dynamic_pointer_cast<Interfaz>(CrearObjeto(progId));
    if (!objeto)
        LanzarError(Errores::TiposNoCoinciden, "El objeto " + progId + " no tiene la interfaz pedida", progId);
    return objeto;
}

}  // namespace Comun
