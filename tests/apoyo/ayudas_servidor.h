#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "Comun/fabrica.h"
#include "Comun/variant.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/errores.h"

namespace Pruebas {

// A one-dimensional record v(0 To n - 1) with the values given, as the
// program builds the records that it hands to the server.
inline Comun::Variant Registro(std::initializer_list<Comun::Variant> valores) {
    Comun::Variant registro = Comun::Variant::Arreglo(0, static_cast<int>(valores.size()) - 1);
    int i = 0;
    for (const auto& valor : valores) registro(i++) = valor;
    return registro;
}

// A service of the user database, created by its ProgID as the program does,
// on fresh copies of the databases that the test sets up and inspects directly.
template <typename Interfaz>
class PruebaServicio : public ::testing::Test {
protected:
    explicit PruebaServicio(const std::string& progId) : servicio(Comun::CrearObjeto<Interfaz>(progId)) {
        servicio->mdbmod(bases.Usuario());
    }
    void Sql(const std::string& sql) { BasesPrueba::Ejecutar(bases.Usuario(), sql); }
    // Rows of a table, with an optional condition after its name.
    std::int32_t Cuenta(const std::string& tabla) {
        return BasesPrueba::Consultar(bases.Usuario(), "SELECT COUNT(*) FROM " + tabla)[0].CLng();
    }

    BasesPrueba bases;
    std::shared_ptr<Interfaz> servicio;
};

}  // namespace Pruebas
