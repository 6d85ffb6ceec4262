#pragma once

#include <cstdint>
#include <functional>

#include "Comun/variant.h"

// The current declarant's declarations of both forms: the lists, their
// counts, the deletes, and the declaration that a list selects when it is
// next filled.
class cQVListaDeclaraciones {
public:
    // The declaration (CSCI, or CSCD for form 73K) to select at the next fill; 0 none.
    std::int32_t SelCSCI = 0;
    std::int32_t NumDecla = 0;
    std::int32_t NumDecla_73K = 0;
    // Machines of the selected form-73K declaration.
    std::int32_t NumMaq = 0;
    // ListaRelDeclaraciones of the declarant, or Null.
    Comun::Variant BufferDeclaraciones;
    // BufferDeclaraciones_73K of the declarant, or Null.
    Comun::Variant BufferDeclaraciones_73K;

    // Counts the declarant's form-073 declarations of the exercise and period
    // (0: all) and, when there is any, loads all of them and discards the
    // open form-073 declaration.
    void RellenarDeclaraciones(std::int32_t ejercicio, std::int16_t periodo);
    // Loads every form-73K declaration of the declarant; the arguments are not read.
    void RellenarDeclaraciones_73K(std::int32_t ejercicio, std::int16_t periodo);
    // Whether the current declarant's form-073 declaration `clave` (with its
    // detail row or without) or form-73K declaration `clave` is stored: one
    // listed may have been deleted since by another copy of the program.
    bool Guardada(std::int32_t clave);
    bool Guardada_73K(std::int32_t clave);
    // Deletes one declaration; the lists are refilled by the caller.
    void EliminarDeclaracion(std::int32_t clave);
    void EliminarDeclaracion_73K(std::int32_t clave);
    void NumeroDeDeclaraciones(std::int32_t ejercicio, std::int16_t periodo);
    void NumeroDeDeclaraciones_73K(std::int32_t ejercicio, std::int16_t periodo);
    // The current declarant changed: a loaded one brings its form-073
    // declarations, a new one has none.
    void DeclaranteCambiado(bool cargado);
};

// What the open declaration of each form hears of this list: that it deletes
// one of the form's declarations (before the delete), and that it has
// refilled the form-073 list. The program's wiring installs them at start.
namespace AvisosListaDeclaraciones {
inline std::function<void(std::int32_t clave)> Eliminando073;
inline std::function<void(std::int32_t clave)> Eliminando73K;
inline std::function<void()> Rellenada073;
}  // namespace AvisosListaDeclaraciones

// The program's one list of the current declarant's declarations.
cQVListaDeclaraciones& gListaDeclaraciones();
