#pragma once

#include <array>

// The line of one declarant in the transfer file: 148 characters in 17
// fields at fixed places, followed by CR LF. Writer and reader both follow
// this one table.
namespace Intercambio {

inline constexpr int kLongitudRegistro = 148;

struct CampoRegistro {
    // The name under which the reader files the field.
    const char* nombre;
    // Place in the line, counted from 1, and width.
    int inicio;
    int longitud;
    // Numbers are zero-padded on the left, texts blank-padded on the right.
    bool numerico;
    // Element of FilaDeclaranteLeida that the writer takes.
    int origen;
    // Row of FilaDeclaranteImportada that the reader fills.
    int fila;
};

// In the order of the line.
inline constexpr std::array<CampoRegistro, 17> kCamposRegistro{{
    {"TipoEmp", 1, 1, false, 2, 3},
    {"EmpOpe", 2, 7, false, 1, 2},
    {"NIF", 9, 9, false, 3, 1},
    {"Nombre", 18, 40, false, 4, 4},
    {"Siglas", 58, 2, false, 5, 5},
    {"ViaPublica", 60, 30, false, 6, 6},
    {"Numero", 90, 5, true, 7, 7},
    {"Letra", 95, 2, false, 8, 8},
    {"Escalera", 97, 2, false, 9, 9},
    {"Piso", 99, 2, false, 10, 10},
    {"Mano", 101, 3, false, 11, 11},
    {"Provincia", 104, 2, true, 12, 12},
    {"CP", 106, 5, true, 13, 13},
    {"CM", 111, 3, true, 14, 14},
    {"Municipio", 114, 25, false, 15, 15},
    {"Prefijo", 139, 3, true, 16, 16},
    {"Telefono", 142, 7, true, 17, 17},
}};

// The company type and the operator-company number, which tell apart two
// declarants of one NIF.
inline constexpr const CampoRegistro& kCampoTipoEmp = kCamposRegistro[0];
inline constexpr const CampoRegistro& kCampoEmpOpe = kCamposRegistro[1];
// The NIF: written, looked up and stored in its one form.
inline constexpr const CampoRegistro& kCampoNif = kCamposRegistro[2];

}  // namespace Intercambio
