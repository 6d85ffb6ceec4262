#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

// One prepared statement with its values bound as parameters; finalized when
// the object goes, on every path.
class Sentencia {
public:
    Sentencia(sqlite3* bd, const std::string& sql, const std::vector<Comun::Variant>& parametros);
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    // Runs the statement again from its start with other values.
    void Enlazar(const std::vector<Comun::Variant>& parametros);
    // Next row: true while there is one.
    bool Paso();
    int Columnas() const { return static_cast<int>(clases_.size()); }
    std::string NombreColumna(int i) const;
    // The value of column `i` of the current row.
    Comun::Variant Valor(int i) const;
    // The same put into `destino`: a text goes into the room of the text it
    // holds, so that a buffer read again allocates nothing anew.
    void LeerEn(int i, Comun::Variant& destino) const;
    // The same made at the end of `valores`, in its place.
    void AnadirA(int i, std::vector<Comun::Variant>& valores) const;

    // The value kind of a column, by its declared type.
    enum class Clase : std::uint8_t;

private:
    // Hands `con` the value of column `i` of the current row as the kind it
    // reads as: Null (nullptr), a whole number at the width of the column's
    // declared type, a double, or its text.
    template <typename Con>
    decltype(auto) ConValor(int i, Con&& con) const;

    sqlite3* bd_;
    // Owned from the prepare on, so that a refusal while binding finalizes it too.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt_{nullptr, sqlite3_finalize};
    // The value kind of each column, from its declared type: worked out once
    // for the statement, not for every value read.
    std::vector<Clase> clases_;
};

}  // namespace Veldat
