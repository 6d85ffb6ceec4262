/*
 * Only the space character counts as blank here; tabs and line breaks are kept as part of the
 * text.
 */
#include "textos.h"

namespace Veldat {

bool SoloBlancos(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

std::string Recortar(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace Veldat
