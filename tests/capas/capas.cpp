/*
 * Checks the layering of folders from text alone: the README gives each room a layer number, a
 * line scan of the sources gives the includes, and the two are compared. LeerInclusiones supplies
 * paths from the root, which Sala and both checks rely on to find the room. Prohibidas needs the
 * layers as well, while CirculosEntreSalas works from the includes alone, so it also finds circles
 * through rooms without a layer.
 */
#include "tests/capas/capas.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace Capas {

namespace fs = std::filesystem;

std::map<std::string, int> LeerCapas(const std::string& readme) {
    static const std::regex kSeccion(R"(^## )");
    static const std::regex kCliente(R"(^\s+Cliente/\s)");
    static const std::regex kSala(R"(^\s+([0-9]+) ([A-Za-z0-9_]+)/(\s|$))");
    std::map<std::string, int> capas;
    std::istringstream lineas(readme);
    std::string linea;
    bool enSeccion = false;
    bool enCliente = false;
    while (std::getline(lineas, linea)) {
        if (std::regex_search(linea, kSeccion)) {
            enSeccion = linea == "## Layout";
            enCliente = false;
            continue;
        }
        if (!enSeccion) continue;
        std::smatch partes;
        // Room lines count only in an unbroken run after the Cliente/ line; the first line of
        // another shape, even a blank one, ends the list until Cliente/ appears again.
        if (enCliente && std::regex_search(linea, partes, kSala)) {
            capas[partes[2]] = std::stoi(partes[1]);
            continue;
        }
        enCliente = std::regex_search(linea, kCliente);
    }
    return capas;
}

std::vector<Inclusion> LeerInclusiones(const fs::path& raiz) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Inclusion> inclusiones;
    for (const auto& entrada : fs::recursive_directory_iterator(raiz / "Cliente")) {
        const fs::path& ruta = entrada.path();
        if (!entrada.is_regular_file() || (ruta.extension() != ".cpp" && ruta.extension() != ".h")) continue;
        const std::string archivo = fs::relative(ruta, raiz).generic_string();
        std::ifstream texto(ruta);
        std::string linea;
        std::smatch partes;
        while (std::getline(texto, linea)) {
            if (!std::regex_search(linea, partes, kInclude)) continue;
            const std::string escrito = partes[1];
            std::string incluido;
            // A path written from the root is taken without looking on disk, so an include of a
            // missing file is still listed; any other path counts only when it exists relative to
            // the including file's folder.
            if (escrito.rfind("Cliente/", 0) == 0) {
                incluido = fs::path(escrito).lexically_normal().generic_string();
            } else if (fs::exists(ruta.parent_path() / escrito)) {
                incluido = fs::relative(ruta.parent_path() / escrito, raiz).lexically_normal().generic_string();
                if (incluido.rfind("Cliente/", 0) != 0) continue;
            } else {
                continue;
            }
            inclusiones.push_back({archivo, incluido});
        }
    }
    // Directory iteration has no fixed order; sorting makes the results the same on every run.
    std::sort(inclusiones.begin(), inclusiones.end(), [](const Inclusion& a, const Inclusion& b) {
        return std::tie(a.archivo, a.incluido) < std::tie(b.archivo, b.incluido);
    });
    return inclusiones;
}

std::string Sala(const std::string& ruta) {
    // For "Cliente/bajo/b.h" inicio is 8 and fin is 12, which gives "bajo"; without a second slash
    // the result is empty.
    const auto inicio = ruta.find('/') + 1;
    const auto fin = ruta.find('/', inicio);
    return fin == std::string::npos ? std::string() : ruta.substr(inicio, fin - inicio);
}

std::vector<Inclusion> Prohibidas(const std::vector<Inclusion>& inclusiones, const std::map<std::string, int>& capas) {
    std::vector<Inclusion> prohibidas;
    for (const Inclusion& i : inclusiones) {
        const std::string de = Sala(i.archivo);
        const std::string a = Sala(i.incluido);
        // Tested before the layers are looked up, so files of a room without a layer may still
        // include each other.
        if (de == a) continue;
        const auto capaDe = capas.find(de);
        const auto capaA = capas.find(a);
        if (capaDe == capas.end() || capaA == capas.end() || capaA->second >= capaDe->second) prohibidas.push_back(i);
    }
    return prohibidas;
}

namespace {

std::string Unidad(const std::string& ruta) { return fs::path(ruta).replace_extension().generic_string(); }

}  // namespace

// Tarjan's strongly connected components over the files taken as units.
std::vector<std::vector<std::string>> CirculosEntreSalas(const std::vector<Inclusion>& inclusiones) {
    std::map<std::string, std::set<std::string>> aristas;
    for (const Inclusion& i : inclusiones) {
        const std::string de = Unidad(i.archivo);
        const std::string a = Unidad(i.incluido);
        if (de != a) aristas[de].insert(a);
        // Gives a unit that includes nothing its own node, so the lookups in visitar add no keys
        // while the loop at the end walks the map.
        aristas[a];
    }
    std::map<std::string, int> orden;
    std::map<std::string, int> bajo;
    std::vector<std::string> pila;
    std::set<std::string> enPila;
    std::vector<std::vector<std::string>> circulos;
    int siguiente = 0;
    std::function<void(const std::string&)> visitar = [&](const std::string& u) {
        orden[u] = bajo[u] = siguiente++;
        pila.push_back(u);
        enPila.insert(u);
        for (const std::string& v : aristas[u]) {
            if (!orden.count(v)) {
                visitar(v);
                bajo[u] = std::min(bajo[u], bajo[v]);
            } else if (enPila.count(v)) {
                // A unit still on the stack can reach u, so both share a group; a visited unit off
                // the stack lies in a closed group and must not lower bajo.
                bajo[u] = std::min(bajo[u], orden[v]);
            }
        }
        if (bajo[u] != orden[u]) return;
        std::vector<std::string> grupo;
        std::set<std::string> salas;
        std::string v;
        do {
            v = pila.back();
            pila.pop_back();
            enPila.erase(v);
            grupo.push_back(v);
            salas.insert(Sala(v));
        } while (v != u);
        // A circle inside one room is allowed, and a unit alone has just one room.
        if (salas.size() > 1) {
            std::sort(grupo.begin(), grupo.end());
            circulos.push_back(grupo);
        }
    };
    for (const auto& [u, destinos] : aristas)
        if (!orden.count(u)) visitar(u);
    return circulos;
}

}  // namespace Capas
