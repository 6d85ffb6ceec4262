#pragma once

#include <string>

namespace Veldat {

// The text without its leading and trailing blanks (spaces only).
inline std::string SinBlancos(const std::string& s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

}  // namespace Veldat
