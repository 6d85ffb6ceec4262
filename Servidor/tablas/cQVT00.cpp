/*
 * Reads and writes the flag and the language of T00_GENERAL through the connection given to the
 * object. A read also replaces the value held in the object, so a later save writes back what was
 * read unless the field is set again first.
 */
#include "cQVT00.h"

#include "textos.h"

namespace Veldat {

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
    actOnline_ = rs.EOF_() ? 0 : Comun::Variant(Recortar(rs.Fields(0).CStr())).CInt();
    rs.Close();
    return actOnline_;
}

std::string cQVT00::ObtenerIdioma() {
    Recordset rs = conexion_.openRecordset("SELECT T00_Idioma FROM T00_GENERAL LIMIT 1");
    idioma_ = rs.EOF_() ? "C" : Recortar(rs.Fields(0).CStr());
    rs.Close();
    return idioma_;
}

}  // namespace Veldat
