/*
 * Creates objects from names of the form "library.class". CrearObjeto splits the name, cargar
 * loads the library once and keeps its two entry points in a map, and LiberarHilo later walks that
 * map; one mutex guards it.
 */
#include "fabrica.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace Comun {

IObjeto::~IObjeto() = default;

namespace {

// ProgID prefix -> library file in the program's folder.
const std::map<std::string, std::string> kBibliotecas = {
    {"Veldat", "libveldat.so"},
    {"SvrKoberdan", "libkoberdan.so"},
};

using FuncionCrear = IObjeto* (*)(const char*);
using FuncionLiberar = void (*)();

struct Biblioteca {
    FuncionCrear crear;
    // Null when the library keeps nothing per thread.
    FuncionLiberar liberar;
};

std::mutex& cerrojo() {
    static std::mutex m;
    return m;
}

// Callers hold cerrojo() for as long as they use the map or an iterator into it.
std::map<std::string, Biblioteca>& cargadas() {
    static std::map<std::string, Biblioteca> bibliotecas;
    return bibliotecas;
}

[[noreturn]] void noSePuedeCrear(const std::string& progId, const std::string& motivo) {
    LanzarError(Errores::NoSePuedeCrearObjeto,
                "El componente no puede crear el objeto " + progId + ": " + motivo, progId);
}

FuncionCrear cargar(const std::string& progId, const std::string& archivo) {
    std::lock_guard<std::mutex> bloqueo(cerrojo());
    if (auto it = cargadas().find(archivo); it != cargadas().end()) return it->second.crear;
    // An absolute path keeps the loader from searching anywhere else. The
    // library stays loaded to the end of the run, as its objects may.
    std::string ruta = CarpetaPrograma() + "/" + archivo;
    // RTLD_NOW makes an unresolved function fail here, as error 429, instead of at its first call
    // later.
    void* biblioteca = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) noSePuedeCrear(progId, dlerror());
    auto crear = reinterpret_cast<FuncionCrear>(dlsym(biblioteca, "TarveloCrearClase"));
    if (!crear) noSePuedeCrear(progId, ruta + " no crea clases");
    auto liberar = reinterpret_cast<FuncionLiberar>(dlsym(biblioteca, "TarveloLiberarHilo"));
    // Stored only once the creator is found, so a failed load is tried again at the next request.
    cargadas()[archivo] = {crear, liberar};
    return crear;
}

}  // namespace

std::string CarpetaPrograma() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void LiberarHilo() {
    // The mutex is not recursive: a release function must not create objects through this factory.
    std::lock_guard<std::mutex> bloqueo(cerrojo());
    for (const auto& cargada : cargadas())
        if (cargada.second.liberar) cargada.second.liberar();
}

std::shared_ptr<IObjeto> CrearObjeto(const std::string& progId) {
    // Splits at the first dot: "Veldat.cQVDeclarante" gives the map key "Veldat" and the class
    // "cQVDeclarante".
    auto punto = progId.find('.');
    if (punto == std::string::npos) noSePuedeCrear(progId, "nombre de clase no válido");
    auto biblioteca = kBibliotecas.find(progId.substr(0, punto));
    if (biblioteca == kBibliotecas.end()) noSePuedeCrear(progId, "biblioteca desconocida");
    FuncionCrear crear = cargar(progId, biblioteca->second);
    // The shared_ptr frees the object with plain delete, so the library must hand over one made
    // with new.
    std::shared_ptr<IObjeto> objeto(crear(progId.substr(punto + 1).c_str()));
    if (!objeto) noSePuedeCrear(progId, "clase desconocida");
    return objeto;
}

}  // namespace Comun
