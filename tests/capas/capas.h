#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Reads the layers of the program's folders and the includes between them.
namespace Capas {

// The rooms of Cliente/ with their layers, as the README's layout section
// lists them under "Cliente/": one line "<layer> <room>/  <what it holds>"
// each, the highest layer first.
std::map<std::string, int> LeerCapas(const std::string& readme);

// One #include line of a file under Cliente/ that names another file under
// Cliente/; paths relative to the root of the tree.
struct Inclusion {
    std::string archivo;
    std::string incluido;
};

// Every such include of the .cpp and .h files under `raiz`/Cliente, the
// included file as its path from the root, whether written from the root or
// beside the file.
std::vector<Inclusion> LeerInclusiones(const std::filesystem::path& raiz);

// The room of a path "Cliente/<room>/...", or empty for a file directly in Cliente/.
std::string Sala(const std::string& ruta);

// The includes that reach a room of the same or a higher layer than the
// including file's own room, or a room that `capas` does not name.
std::vector<Inclusion> Prohibidas(const std::vector<Inclusion>& inclusiones, const std::map<std::string, int>& capas);

// The groups of files that include each other round a circle and lie in more
// than one room: a file and its header count as one, named by the path without
// its extension.
std::vector<std::vector<std::string>> CirculosEntreSalas(const std::vector<Inclusion>& inclusiones);

}  // namespace Capas
