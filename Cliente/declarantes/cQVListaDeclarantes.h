#pragma once

#include <cstdint>

#include "Comun/variant.h"

// What the declarant chooser works on: its mode and the list it shows.
class cQVListaDeclarantes {
public:
    // 0 open a declarant; any other value deletes one.
    std::int32_t Modo = 0;
    // ListaDeclarantes (key, NIF, name, municipality, province code; rows
    // from 1, by NIF), or Null.
    Comun::Variant vBufferDeclarantes;

    // A fresh list of every stored declarant, or Null; not kept.
    Comun::Variant ObtenerDeclarantes();
};

// The program's one declarant chooser list.
cQVListaDeclarantes& gListaDeclarantes();
