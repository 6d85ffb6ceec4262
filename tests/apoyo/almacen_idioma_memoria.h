#pragma once

#include <string>

#include "Cliente/shell/nucleo/almacen_idioma.h"
#include "Comun/error_ejecucion.h"

namespace Pruebas {

// Keeps the language code in memory in place of the user database.
class AlmacenIdiomaEnMemoria : public AlmacenIdioma {
public:
    std::string guardado;
    bool fallar = false;
    std::string Leer() override { return guardado; }
    void Guardar(const std::string& codigo) override {
        if (fallar) Comun::LanzarError(3044, "cQVDatosGeneral.ModificarIdioma no se puede abrir la base");
        guardado = codigo;
    }
};

}  // namespace Pruebas
