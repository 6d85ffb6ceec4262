#pragma once

#include <QString>
#include <cstdint>

// Key filters of the edit boxes. A key is a Unicode character (Qt delivers
// text, not the code page's single-byte codes); 8 is backspace and 0 a
// rejected key, as the windows expect.
namespace GeneralQV {

constexpr char32_t kRetroceso = 8;

// What a box holds at the moment of the key.
struct EstadoCaja {
    QString texto;
    int inicioSeleccion = 0;
    int longitudSeleccion = 0;
};

// The upper-case character when it is one the boxes accept, 8 for backspace, 0 otherwise.
char32_t CaracterAceptable(char32_t tecla);

// Whole numbers: digits and backspace; with `bandera` 0 and company type B
// (`tipoEmpresa`, of the declarant the number belongs to) also the capital
// letters S, G and H. Sets `tecla` to 0 to reject it.
void Keypress_Naturales(char32_t& tecla, std::int16_t bandera, const QString& tipoEmpresa);

// Operator-company numbers (`bandera` -1: one type letter, then digits) and
// permit numbers (other values: a type letter, for type B a second letter,
// then digits). Sets `tecla` to 0 to reject it, or to the character to use.
void Keypress_Permiso(char32_t& tecla, const EstadoCaja& caja, std::int16_t bandera);

}  // namespace GeneralQV
