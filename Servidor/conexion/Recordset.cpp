/*
 * Reads a whole query into one flat vector and moves a current row over it. The constructor steps
 * the statement to its end, so later calls work from memory alone. The vector carries a blank row
 * in front and a blank column at the end, which Fields skips and TomarValores hands over as they
 * are. A shared flag says whether the recordset is open, and the public calls that use rows or
 * columns check it first.
 */
#include "Recordset.h"

#include <strings.h>

#include <utility>

#include "../../Comun/error_ejecucion.h"
#include "Sentencia.h"

namespace Veldat {

namespace {
constexpr int kSinRegistroActivo = 3021;
constexpr int kElementoNoEncontrado = 3265;
constexpr int kObjetoNoValido = 3420;
}  // namespace

Recordset::Recordset(Sentencia& sentencia, std::size_t filasPrevistas) {
    const int columnas = sentencia.Columnas();
    nombres_.reserve(static_cast<std::size_t>(columnas));
    for (int i = 0; i < columnas; ++i) nombres_.push_back(sentencia.NombreColumna(i));
    // One row and one column more than the data: 2 columns and 3 rows take 4 * 3 = 12 values.
    valores_.reserve((filasPrevistas + 1) * (nombres_.size() + 1));
    // The blank row 0.
    valores_.resize(nombres_.size() + 1);
    for (; sentencia.Paso(); ++filas_) {
        for (int i = 0; i < columnas; ++i) sentencia.AnadirA(i, valores_);
        // The blank last column, which keeps rows at equal width.
        valores_.emplace_back();
    }
    // Room foreseen for far more rows than came goes back: the rows are kept,
    // by whoever takes them, in what they need.
    if (valores_.capacity() / 2 > valores_.size()) valores_.shrink_to_fit();
}

void Recordset::comprobarAbierto() const {
    if (!*abierto_)
        Comun::LanzarError(kObjetoNoValido, "El objeto no es válido o ya no está definido", "DAO.Recordset");
}

std::int32_t Recordset::RecordCount() const {
    comprobarAbierto();
    return static_cast<std::int32_t>(filas_);
}

void Recordset::MoveFirst() {
    comprobarAbierto();
    actual_ = 0;
}

void Recordset::MoveLast() {
    comprobarAbierto();
    // With no rows it stays at 0, where EOF_ is already true.
    actual_ = filas_ == 0 ? 0 : filas_ - 1;
}

void Recordset::MoveNext() {
    comprobarAbierto();
    // Stepping past the last row is allowed and makes EOF_ true; one step more is the error.
    if (actual_ >= filas_)
        Comun::LanzarError(kSinRegistroActivo, "No hay un registro activo.", "DAO.Recordset");
    ++actual_;
}

bool Recordset::EOF_() const {
    comprobarAbierto();
    return actual_ >= filas_;
}

int Recordset::FieldsCount() const {
    comprobarAbierto();
    return static_cast<int>(nombres_.size());
}

const Comun::Variant& Recordset::Fields(int columna) const {
    // EOF_ also raises the error for a closed recordset.
    if (EOF_()) Comun::LanzarError(kSinRegistroActivo, "No hay un registro activo.", "DAO.Field");
    if (columna < 0 || columna >= static_cast<int>(nombres_.size()))
        Comun::LanzarError(kElementoNoEncontrado, "No se encontró el elemento en esta colección.", "DAO.Fields");
    // On the first row (actual_ 0) of 2 columns, column 1 is at 1 * 3 + 1 = 4.
    return valores_[(actual_ + 1) * (nombres_.size() + 1) + static_cast<std::size_t>(columna)];
}

// When two columns share a name, the first one answers. Lengths are compared first, since
// strncasecmp alone would accept a longer name that merely begins the same.
const Comun::Variant& Recordset::Fields(std::string_view nombre) const {
    for (std::size_t i = 0; i < nombres_.size(); ++i)
        if (nombres_[i].size() == nombre.size() &&
            strncasecmp(nombres_[i].data(), nombre.data(), nombre.size()) == 0)
            return Fields(static_cast<int>(i));
    // A closed recordset is reported as such, ahead of the unknown name.
    comprobarAbierto();
    Comun::LanzarError(kElementoNoEncontrado, "No se encontró el elemento en esta colección.", "DAO.Fields");
}

std::vector<Comun::Variant> Recordset::TomarValores() {
    comprobarAbierto();
    filas_ = 0;
    actual_ = 0;
    // Leaves an empty vector behind; the names stay, so FieldsCount still answers.
    return std::exchange(valores_, {});
}

// Changes the flag alone: the values stay in memory until the object goes, and copies of the
// recordset, which share the flag, close too.
void Recordset::Close() { *abierto_ = false; }

}  // namespace Veldat
