#pragma once

#include <cstdint>
#include <string>

#include "../../Comun/variant.h"
#include "../conexion/cQVConexionDAO.h"

namespace Veldat {

// The user's settings row (T00_GENERAL of the user database), on the database
// that the calling operation has opened.
class cQVT00 {
public:
    explicit cQVT00(cQVConexionDAO& conexion) : conexion_(conexion) {}

    void ActOnline(std::int16_t valor) { actOnline_ = valor; }
    void Idioma(const std::string& valor) { idioma_ = valor; }

    // Write the field into every row; no row, nothing written.
    Comun::Variant GuardarActOnline();
    Comun::Variant GuardarIdioma();
    // Read the first row: the flag (0 without a row) and the language
    // without surrounding blanks ("C" without a row).
    std::int16_t ObtenerActOnline();
    std::string ObtenerIdioma();

private:
    cQVConexionDAO& conexion_;
    std::int16_t actOnline_ = 0;
    std::string idioma_;
};

}  // namespace Veldat
