#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Comun {

// A text in 16 bytes: up to 15 bytes inside the object, a longer one in a
// block of its own; always followed by a NUL. It keeps a Variant at 24 bytes
// instead of the 40 that std::string makes of it: a list of 100,000 rows is
// tens of megabytes of fresh memory, and touching it first is what such a
// list costs most on a virtual machine.
class TextoCompacto {
public:
    TextoCompacto() noexcept { ponerVacio(); }
    // Inline: a list's short values are built by the hundred thousand.
    explicit TextoCompacto(std::string_view texto) {
        if (texto.size() <= kDentro)
            ponerDentro(texto);
        else
            enBloqueNuevo(texto);
    }
    TextoCompacto(const TextoCompacto& otro) : TextoCompacto(otro.Vista()) {}
    TextoCompacto(TextoCompacto&& otro) noexcept {
        std::memcpy(bytes_, otro.bytes_, sizeof bytes_);
        otro.ponerVacio();
    }
    TextoCompacto& operator=(const TextoCompacto& otro);
    TextoCompacto& operator=(TextoCompacto&& otro) noexcept;
    ~TextoCompacto() {
        if (enBloque()) soltarBloque();
    }

    // Becomes `texto`, in the block it has when the text fits there.
    void Asignar(std::string_view texto);

    const char* data() const noexcept { return enBloque() ? bloque() : reinterpret_cast<const char*>(bytes_); }
    std::size_t size() const noexcept { return enBloque() ? leer(kLargo) : kDentro - bytes_[kDentro]; }
    const char* c_str() const noexcept { return data(); }
    std::string_view Vista() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return Vista(); }

private:
    // Inside: the text, then in the last byte 15 less its length. In a block:
    // its address, its length and its room, whose top bit (the last byte on
    // a little-endian machine) tells the two apart.
    static constexpr std::size_t kDentro = 15;
    static constexpr std::size_t kDireccion = 0;
    static constexpr std::size_t kLargo = 8;
    static constexpr std::size_t kSitio = 12;
    static constexpr std::uint32_t kMarcaBloque = 0x80000000u;

    bool enBloque() const noexcept { return (bytes_[kDentro] & 0x80) != 0; }
    // Inline, as what reads and drops a text: lists do both by the hundred thousand.
    char* bloque() const noexcept {
        char* direccion = nullptr;
        std::memcpy(&direccion, bytes_ + kDireccion, sizeof direccion);
        return direccion;
    }
    std::uint32_t leer(std::size_t desde) const noexcept {
        std::uint32_t valor = 0;
        std::memcpy(&valor, bytes_ + desde, sizeof valor);
        return valor;
    }
    void escribir(std::size_t desde, std::uint32_t valor) noexcept;
    void ponerVacio() noexcept {
        bytes_[0] = 0;
        bytes_[kDentro] = kDentro;
    }
    void ponerDentro(std::string_view texto) noexcept {
        std::memmove(bytes_, texto.data(), texto.size());
        // With 15 bytes, the last byte's 0 is the text's NUL.
        if (texto.size() < kDentro) bytes_[texto.size()] = 0;
        bytes_[kDentro] = static_cast<unsigned char>(kDentro - texto.size());
    }
    void enBloqueNuevo(std::string_view texto);
    void liberar() noexcept;
    void soltarBloque() noexcept;

    alignas(8) unsigned char bytes_[16];
};

}  // namespace Comun
