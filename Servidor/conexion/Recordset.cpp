#include "Recordset.h"

#include <strings.h>

#include "../../Comun/error_ejecucion.h"
#include "Sentencia.h"

namespace Veldat {

namespace {
constexpr int kSinRegistroActivo = 3021;
constexpr int kElementoNoEncontrado = 3265;
constexpr int kObjetoNoValido = 3420;
}  // namespace

Recordset::Recordset(Sentencia& sentencia) {
    for (int i = 0; i < sentencia.Columnas(); ++i) nombres_.push_back(sentencia.NombreColumna(i));
    while (sentencia.Paso()) {
        std::vector<Comun::Variant> fila;
        fila.reserve(nombres_.size());
        for (int i = 0; i < sentencia.Columnas(); ++i) fila.push_back(sentencia.Valor(i));
        filas_.push_back(std::move(fila));
    }
}

void Recordset::comprobarAbierto() const {
    if (!*abierto_)
        Comun::LanzarError(kObjetoNoValido, "El objeto no es válido o ya no está definido", "DAO.Recordset");
}

std::int32_t Recordset::RecordCount() const {
    comprobarAbierto();
    return static_cast<std::int32_t>(filas_.size());
}

void Recordset::MoveFirst() {
    comprobarAbierto();
    actual_ = 0;
}

void Recordset::MoveLast() {
    comprobarAbierto();
    actual_ = filas_.empty() ? 0 : filas_.size() - 1;
}

void Recordset::MoveNext() {
    comprobarAbierto();
    if (actual_ >= filas_.size())
        Comun::LanzarError(kSinRegistroActivo, "No hay un registro activo.", "DAO.Recordset");
    ++actual_;
}

bool Recordset::EOF_() const {
    comprobarAbierto();
    return actual_ >= filas_.size();
}

int Recordset::FieldsCount() const {
    comprobarAbierto();
    return static_cast<int>(nombres_.size());
}

const Comun::Variant& Recordset::Fields(int columna) const {
    if (EOF_()) Comun::LanzarError(kSinRegistroActivo, "No hay un registro activo.", "DAO.Field");
    if (columna < 0 || columna >= static_cast<int>(nombres_.size()))
        Comun::LanzarError(kElementoNoEncontrado, "No se encontró el elemento en esta colección.", "DAO.Fields");
    return filas_[actual_][static_cast<std::size_t>(columna)];
}

const Comun::Variant& Recordset::Fields(std::string_view nombre) const {
    for (std::size_t i = 0; i < nombres_.size(); ++i)
        if (nombres_[i].size() == nombre.size() &&
            strncasecmp(nombres_[i].data(), nombre.data(), nombre.size()) == 0)
            return Fields(static_cast<int>(i));
    comprobarAbierto();
    Comun::LanzarError(kElementoNoEncontrado, "No se encontró el elemento en esta colección.", "DAO.Fields");
}

void Recordset::Close() { *abierto_ = false; }

}  // namespace Veldat
