#include "texto_compacto.h"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace Comun {

static_assert(std::endian::native == std::endian::little, "the room's top byte is the object's last");

namespace {
constexpr std::size_t kDireccion = 0;
constexpr std::size_t kLargo = 8;
constexpr std::size_t kSitio = 12;
}  // namespace

void TextoCompacto::enBloqueNuevo(std::string_view texto) {
    ponerVacio();
    Asignar(texto);
}

TextoCompacto::TextoCompacto(TextoCompacto&& otro) noexcept {
    std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
    otro.ponerVacio();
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

char* TextoCompacto::bloque() const noexcept {
    char* direccion = nullptr;
    std::memcpy(&direccion, bytes_ + kDireccion, sizeof direccion);
    return direccion;
}

std::uint32_t TextoCompacto::leer(std::size_t desde) const noexcept {
    std::uint32_t valor = 0;
    std::memcpy(&valor, bytes_ + desde, sizeof valor);
    return valor;
}

void TextoCompacto::escribir(std::size_t desde, std::uint32_t valor) noexcept {
    std::memcpy(bytes_ + desde, &valor, sizeof valor);
}

const char* TextoCompacto::data() const noexcept {
    return enBloque() ? bloque() : reinterpret_cast<const char*>(bytes_);
}

std::size_t TextoCompacto::size() const noexcept { return enBloque() ? leer(kLargo) : kDentro - bytes_[kDentro]; }

void TextoCompacto::ponerVacio() noexcept {
    bytes_[0] = 0;
    bytes_[kDentro] = kDentro;
}

void TextoCompacto::liberar() noexcept {
    if (enBloque()) delete[] bloque();
    ponerVacio();
}

void TextoCompacto::Asignar(std::string_view texto) {
    const std::size_t largo = texto.size();
    if (enBloque() && largo <= (leer(kSitio) & ~kMarcaBloque)) {
        char* direccion = bloque();
        std::memmove(direccion, texto.data(), largo);
        direccion[largo] = 0;
        escribir(kLargo, static_cast<std::uint32_t>(largo));
        return;
    }
    if (largo <= kDentro) {
        ponerDentro(texto);
        return;
    }
    if (largo >= kMarcaBloque) throw std::length_error("TextoCompacto");
    char* nuevo = new char[largo + 1];
    std::memcpy(nuevo, texto.data(), largo);
    nuevo[largo] = 0;
    liberar();
    std::memcpy(bytes_ + kDireccion, &nuevo, sizeof nuevo);
    escribir(kLargo, static_cast<std::uint32_t>(largo));
    escribir(kSitio, static_cast<std::uint32_t>(largo) | kMarcaBloque);
}

}  // namespace Comun
