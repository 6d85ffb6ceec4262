#include "nif.h"

namespace Comun {

namespace {

constexpr std::size_t kLongitud = 9;

bool esDigito(char c) { return c >= '0' && c <= '9'; }

// Characters, not bytes: a letter outside ASCII (never part of a valid NIF)
// counts once, as SQLite's length() counts it.
std::size_t caracteres(std::string_view texto) {
    std::size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string FormaNif(std::string_view texto) {
    std::string forma;
    forma.reserve(texto.size());
    for (char c : texto) {
        if (c == ' ') continue;
        forma += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::size_t n = caracteres(forma);
    if (!forma.empty() && n < kLongitud && esDigito(forma.front())) forma.insert(0, kLongitud - n, '0');
    return forma;
}

std::vector<std::size_t> ComienzosSinRelleno(std::string_view forma) {
    std::vector<std::size_t> comienzos;
    // Only a filled form has the nine characters; a longer text is not read twice.
    if (caracteres(forma) != kLongitud) return comienzos;
    for (std::size_t j = 1; j < kLongitud && forma[j - 1] == '0'; ++j)
        if (FormaNif(forma.substr(j)) == forma) comienzos.push_back(j);
    return comienzos;
}

}  // namespace Comun
