#include "Mayusculas.h"

namespace Veldat {

namespace {

// Upper case of one code point of Latin-1 and Latin Extended-A; any other
// code point is its own upper case.
char32_t Mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs capital and small letters: even then odd, except
    // in two runs where the capital is the odd one.
    const bool capitalImpar = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return ((c % 2 == 0) == capitalImpar) ? c - 1 : c;
    return c;
}

void Codificar(char32_t c, std::string& salida) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Mayusculas(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto b0 = static_cast<unsigned char>(texto[i]);
        // Only one- and two-byte sequences can hold a letter that changes;
        // everything else is copied as it stands.
        if (b0 >= 0xC0 && b0 < 0xE0 && i + 1 < texto.size() &&
            (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (texto[i + 1] & 0x3F);
            Codificar(Mayuscula(c), salida);
            i += 2;
        } else {
            salida += static_cast<char>(b0 < 0x80 ? Mayuscula(b0) : b0);
            ++i;
        }
    }
    return salida;
}

}  // namespace Veldat
