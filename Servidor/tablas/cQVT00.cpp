#include "cQVT00.h"

namespace Veldat {

namespace {

// Blanks at both ends removed, as the settings are typed and stored.
std::string SinBlancos(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

Comun::Variant cQVT00::GuardarActOnline() {
    conexion_.execute("UPDATE T00_GENERAL SET T00_ActOnline = ?", {actOnline_});
    return {};
}

Comun::Variant cQVT00::GuardarIdioma() {
    conexion_.execute("UPDATE T00_GENERAL SET T00_Idioma = ?", {idioma_});
    return {};
}

std::int16_t cQVT00::ObtenerActOnline() {
    Recordset rs = conexion_.openRecordset("SELECT T00_ActOnline FROM T00_GENERAL LIMIT 1");
    actOnline_ = rs.EOF_() ? 0 : Comun::Variant(SinBlancos(rs.Fields(0).CStr())).CInt();
    rs.Close();
    return actOnline_;
}

std::string cQVT00::ObtenerIdioma() {
    Recordset rs = conexion_.openRecordset("SELECT T00_Idioma FROM T00_GENERAL LIMIT 1");
    idioma_ = rs.EOF_() ? "C" : SinBlancos(rs.Fields(0).CStr());
    rs.Close();
    return idioma_;
}

}  // namespace Veldat
