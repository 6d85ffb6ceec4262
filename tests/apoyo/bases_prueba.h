#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Comun/variant.h"

namespace Pruebas {

// A temporary folder with fresh copies of both delivered databases, removed
// with the object; the server's thread paths point at them.
class BasesPrueba {
public:
    BasesPrueba();
    ~BasesPrueba();
    BasesPrueba(const BasesPrueba&) = delete;
    BasesPrueba& operator=(const BasesPrueba&) = delete;

    const std::filesystem::path& Carpeta() const { return carpeta_; }
    // Folder with its trailing separator, as the tables folder is given.
    std::string CarpetaConSeparador() const { return carpeta_.string() + "/"; }
    std::string Usuario() const { return (carpeta_ / "RIZIVIRI.mdb").string(); }
    std::string Referencia() const { return (carpeta_ / "VUDUDODU.mdb").string(); }

    // Runs SQL directly on a file, outside the server, to set up or inspect.
    static void Ejecutar(const std::string& archivo, const std::string& sql);
    // First column of every row of a query, outside the server.
    static std::vector<Comun::Variant> Consultar(const std::string& archivo, const std::string& sql);

private:
    std::filesystem::path carpeta_;
};

}  // namespace Pruebas
