/*
 * Slower paths of the 16-byte text: copying, growing into a heap block and freeing it. Asignar
 * carries the rest, trying the present block, then the room inside the object, then a new block.
 * Whoever frees or takes a block here leaves the bytes as an empty inside text.
 */
#include "texto_compacto.h"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Comun {

static_assert(std::endian::native == std::endian::little, "the room's top byte is the object's last");

void TextoCompacto::enBloqueNuevo(std::string_view texto) {
    // Asignar reads the block mark, and the constructor has not set the bytes yet.
    ponerVacio();
    Asignar(texto);
}

TextoCompacto& TextoCompacto::operator=(const TextoCompacto& otro) {
    if (this != &otro) Asignar(otro.Vista());
    return *this;
}

TextoCompacto& TextoCompacto::operator=(TextoCompacto&& otro) noexcept {
    if (this == &otro) return *this;
    liberar();
    std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
    otro.ponerVacio();
    return *this;
}

void TextoCompacto::escribir(std::size_t desde, std::uint32_t valor) noexcept {
    std::memcpy(bytes_ + desde, &valor, sizeof valor);
}

void TextoCompacto::soltarBloque() noexcept { delete[] bloque(); }

void TextoCompacto::liberar() noexcept {
    if (enBloque()) soltarBloque();
    ponerVacio();
}

void TextoCompacto::Asignar(std::string_view texto) {
    const std::size_t largo = texto.size();
    if (enBloque() && largo <= (leer(kSitio) & ~kMarcaBloque)) {
        char* direccion = bloque();
        // The text may be a view into this same block, so the ranges can overlap.
        std::memmove(direccion, texto.data(), largo);
        direccion[largo] = 0;
        escribir(kLargo, static_cast<std::uint32_t>(largo));
        return;
    }
    // A block has room for at least 16 characters, so a text this short arrives here only when
    // there is no block to lose.
    if (largo <= kDentro) {
        ponerDentro(texto);
        return;
    }
    if (largo >= kMarcaBloque) throw std::length_error("TextoCompacto");
    char* nuevo = new char[largo + 1];
    std::memcpy(nuevo, texto.data(), largo);
    nuevo[largo] = 0;
    // Freed after the copy: the text may lie in the old block, and a failed allocation leaves the
    // old value whole.
    liberar();
    std::memcpy(bytes_ + kDireccion, &nuevo, sizeof nuevo);
    escribir(kLargo, static_cast<std::uint32_t>(largo));
    escribir(kSitio, static_cast<std::uint32_t>(largo) | kMarcaBloque);
}

}  // namespace Comun
