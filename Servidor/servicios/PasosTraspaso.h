#pragma once

#include <array>
#include <string>

namespace Veldat {

// One step of the upgrade: when `columna` of `tabla` is not a text of width
// `ancho`, the table is rebuilt with `estructura`, the current columns of the
// user database's schema; `conCopia` asks for the safety copy first.
struct PasoTraspaso {
    const char* tabla;
    const char* columna;
    int ancho;
    bool conCopia;
    std::string estructura;
};

// The account, detail and census steps, in the order in which they run.
const std::array<PasoTraspaso, 3>& PasosTraspaso();

}  // namespace Veldat
