#pragma once

#include <QString>

#include <memory>
#include <string>

#include "Cliente/shell/nucleo/almacen_idioma.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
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

// Sets the program's language with the code kept in memory, so no database is touched.
inline void IdiomaEnMemoria(const QString& codigo) {
    gFecha().PonerAlmacen(std::make_shared<AlmacenIdiomaEnMemoria>());
    gFecha().IDI(codigo);
}

}  // namespace Pruebas
