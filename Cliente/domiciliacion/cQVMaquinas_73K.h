#pragma once

#include <QString>

#include <cstdint>

// The machine of a form-73K declaration being edited.
class cQVMaquinas_73K {
public:
    bool Modificado = false;
    QString Permiso;
    // 0 blank, 1 addition, 2 withdrawal.
    std::int32_t AltaBaja = 0;
};

cQVMaquinas_73K& gMaquinas_73K();
