#pragma once

#include <cstdint>

#include <QString>

namespace GeneralQV {

// 1000 while the language is Basque, 0 otherwise; follows every change of
// the language code (cQVFecha::IDI).
inline std::int16_t IdiomaOffset = 0;

// The Spanish or the Basque value of a pair that the program's code carries.
inline QString IDI(const QString& castellano, const QString& euskera) {
    return IdiomaOffset == 0 ? castellano : euskera;
}

}  // namespace GeneralQV
