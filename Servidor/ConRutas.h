#pragma once

#include <string>

#include "conexion/QVGeneral.h"

namespace Veldat {

// The path members of a public class: they set the paths that every object
// of the thread shares.
template <typename Interfaz>
class ConRutas : public Interfaz {
public:
    void mdbmod(const std::string& ruta) override { QVGeneral::Estado().mdbmod = ruta; }
    void mdblec(const std::string& ruta) override { QVGeneral::Estado().mdblec = ruta; }
};

}  // namespace Veldat
