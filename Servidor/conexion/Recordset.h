#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

class Sentencia;

// The rows of one query, read whole when it is opened, with a current row
// that moves as in a forward-and-back cursor. Closing the database that
// produced it closes it too.
class Recordset {
public:
    // `filasPrevistas`, when the caller knows it, sizes the values once: a
    // list of 100,000 rows grown step by step is moved, and its memory first
    // touched, about twice over. Fewer rows give back what they leave unused;
    // more grow the values as they come.
    explicit Recordset(Sentencia& sentencia, std::size_t filasPrevistas = 0);

    // Number of rows of the query.
    std::int32_t RecordCount() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    // True when there is no current row (past the last, or no row at all).
    bool EOF_() const;

    int FieldsCount() const;
    // Column of the current row, by position or by name (without regard to
    // case); no current row is error 3021, an unknown name error 3265.
    const Comun::Variant& Fields(int columna) const;
    const Comun::Variant& Fields(std::string_view nombre) const;

    // Every value, moved out, in the layout of a table v(0 To K, 0 To N):
    // row 0 and column K empty, then the rows one after another (the column
    // runs fastest). The recordset is left with no rows.
    std::vector<Comun::Variant> TomarValores();

    void Close();
    bool Abierto() const { return *abierto_; }
    // Shared with the connection, which closes every recordset of a database
    // when it closes the database.
    std::shared_ptr<bool> Estado() const { return abierto_; }

private:
    void comprobarAbierto() const;

    std::vector<std::string> nombres_;
    // Kept in the layout that TomarValores gives, so that a table is taken
    // whole instead of copied value by value.
    std::vector<Comun::Variant> valores_;
    std::size_t filas_ = 0;
    std::size_t actual_ = 0;
    std::shared_ptr<bool> abierto_ = std::make_shared<bool>(true);
};

}  // namespace Veldat
