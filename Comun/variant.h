#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texto_compacto.h"

namespace Comun {

enum class TipoVariant { Empty, Null, Boolean, Byte, Integer, Long, Double, String, Array };

// Value that crosses between the program and the data server: a scalar, or an
// array of one or two dimensions with any bounds, indexed (column, row).
// Copies are deep, as a hand-over copies the whole buffer.
class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool v) : valor_(v) {}
    Variant(std::uint8_t v) : valor_(v) {}
    Variant(std::int16_t v) : valor_(v) {}
    Variant(std::int32_t v) : valor_(v) {}
    Variant(double v) : valor_(v) {}
    // Made in place: no text is made, moved and dropped on the way.
    Variant(std::string_view v) : valor_(std::in_place_type<TextoCompacto>, v) {}
    Variant(const std::string& v) : Variant(std::string_view(v)) {}
    Variant(const char* v) : Variant(std::string_view(v)) {}

    static Variant Null();
    // v(lb To ub)
    static Variant Arreglo(int lb, int ub);
    // v(lb0 To ub0, lb1 To ub1), indexed (column, row)
    static Variant Arreglo(int lb0, int ub0, int lb1, int ub1);
    // The same made of `elementos`, row after row (the column runs fastest),
    // taken without copying; error 9 when their number does not fill it.
    static Variant Arreglo(int lb0, int ub0, int lb1, int ub1, std::vector<Variant> elementos);

    Variant(const Variant& otro);
    Variant& operator=(const Variant& otro);
    // Moves and the destructor stay inline: lists of thousands of values are
    // built and dropped through them.
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant() = default;

    TipoVariant Tipo() const;
    bool EsEmpty() const { return Tipo() == TipoVariant::Empty; }
    bool EsNull() const { return Tipo() == TipoVariant::Null; }
    bool EsArreglo() const { return Tipo() == TipoVariant::Array; }
    bool EsNumero() const;

    // Conversions with the rules of the original language: error 6 on overflow,
    // 13 on a type mismatch, 94 on Null. Numbers are rounded half to even.
    std::int32_t CLng() const;
    std::int16_t CInt() const;
    std::uint8_t CByte() const;
    double CDbl() const;
    bool CBool() const;
    std::string CStr() const;
    // The text held, read without a copy; none when the value is no String.
    const TextoCompacto* SiTexto() const { return std::get_if<TextoCompacto>(&valor_); }
    // Becomes the String `texto`; one that holds a String already keeps its
    // room, so that a buffer filled again and again allocates nothing anew.
    void PonerTexto(std::string_view texto);

    // Arrays: bounds of dimension 1 or 2; error 9 outside them, 13 on a scalar.
    int Dimensiones() const;
    int LBound(int dimension = 1) const;
    int UBound(int dimension = 1) const;
    Variant& operator()(int i);
    const Variant& operator()(int i) const;
    Variant& operator()(int columna, int fila);
    const Variant& operator()(int columna, int fila) const;
    // The elements of one row of a two-dimensional array, by column from the
    // first: long lists are read, and filled, row by row through it.
    std::span<const Variant> Fila(int fila) const;
    std::span<Variant> Fila(int fila);
    // ReDim Preserve: the last dimension takes a new upper bound, content kept.
    void RedimPreserve(int nuevoUb);

    // Same value: Empty equals "" and 0; numbers compare by value whatever
    // their width; Null equals only Null; arrays compare bounds and elements.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    struct Arreglo_;
    // Out-of-line deleter: the array stays an incomplete type in this header.
    struct BorrarArreglo {
        void operator()(Arreglo_* a) const;
    };
    using PunteroArreglo = std::unique_ptr<Arreglo_, BorrarArreglo>;
    using Valor = std::variant<std::monostate, std::nullptr_t, bool, std::uint8_t, std::int16_t,
                               std::int32_t, double, TextoCompacto, PunteroArreglo>;
    Valor valor_;

    Arreglo_& arreglo();
    const Arreglo_& arreglo() const;
    static std::size_t posicion(const Arreglo_& a, int columna, int fila);
};

}  // namespace Comun
