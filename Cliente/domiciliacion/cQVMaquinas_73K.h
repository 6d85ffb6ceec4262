#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The machine of a form-73K declaration being edited.
class cQVMaquinas_73K {
public:
    bool Modificado = false;
    QString Permiso;
    // 0 blank, 1 addition, 2 withdrawal.
    std::int32_t AltaBaja = 0;
    // The declaration's machines, rows from 1: (0 machine key, 1 declaration
    // key, 2 permit number, 3 mark " ", "A", "B" or Null); Null when none.
    Comun::Variant BufferMaquinas_73K;
};

cQVMaquinas_73K& gMaquinas_73K();
