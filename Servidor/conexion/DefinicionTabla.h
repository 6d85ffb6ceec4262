#pragma once

#include <string>

#include "cQVConexionDAO.h"

// What the structure upgrade needs of a table's definition, on the database
// selected in a connection.
namespace Veldat::DefinicionTabla {

// Declared width of a text column, n of "TEXT(n)"; 0 when the column has no
// declared width or does not exist.
int AnchoColumna(cQVConexionDAO& conexion, const std::string& tabla, const std::string& columna);

// Gives `tabla` the structure `columnas` (what goes between the parentheses
// of its CREATE TABLE) in one transaction, keeping its rows: a new table is
// created, the columns of the same name are copied (a Null into a column that
// refuses it takes the column's default), the old table is dropped and the
// new one renamed; its indexes, triggers and counter go with it. A column
// that the new structure lacks is refused rather than lost. On any failure
// the table stays as it was.
void ReconstruirTabla(cQVConexionDAO& conexion, const std::string& tabla, const std::string& columnas);

}  // namespace Veldat::DefinicionTabla
