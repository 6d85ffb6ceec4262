#include "PasosTraspaso.h"

#include <stdexcept>
#include <string>

#include "esquema_usuario.h"

namespace Veldat {

namespace {

// The column definitions of a table of the user database's schema: what
// stands between "CREATE TABLE name (" and the closing ");".
std::string columnasDelEsquema(const std::string& tabla) {
    const std::string esquema = kEsquemaUsuario;
    const std::string inicio = "CREATE TABLE " + tabla + " (";
    const auto desde = esquema.find(inicio);
    const auto hasta = esquema.find("\n);", desde);
    if (desde == std::string::npos || hasta == std::string::npos)
        throw std::logic_error("El esquema no tiene la tabla " + tabla);
    return esquema.substr(desde + inicio.size(), hasta - desde - inicio.size());
}

}  // namespace

const std::array<PasoTraspaso, 3>& PasosTraspaso() {
    static const std::array<PasoTraspaso, 3> pasos{{
        {"T05_DECLARACIONES_73K", "T05_CTADOM", 24, false, columnasDelEsquema("T05_DECLARACIONES_73K")},
        {"T03_DECLARACIONES", "T03_NUMREG", 8, true, columnasDelEsquema("T03_DECLARACIONES")},
        {"T04_CENSO", "T04_NUMREG", 8, true, columnasDelEsquema("T04_CENSO")},
    }};
    return pasos;
}

}  // namespace Veldat
