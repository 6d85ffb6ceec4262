#pragma once

#include <cstdint>
#include <string>

#include "../../Comun/variant.h"

namespace Veldat {

// One row of the list of form-073 declarations (T02_RelacionDeclaraciones);
// its statements run on the database that the calling operation has open.
class cQVT02 {
public:
    void datT02_CSDE(std::int32_t valor) { csde_ = valor; }
    void datT02_CSCI(std::int32_t valor) { csci_ = valor; }
    void datT02_EJERCICIO(std::int32_t valor) { ejercicio_ = valor; }
    void datT02_PERIODO(std::uint8_t valor) { periodo_ = valor; }
    void datT02_NUMPER(const std::string& valor) { numper_ = valor; }

    // The declarant's declarations with the amounts of their detail rows,
    // Null in the amounts where there is none; Null without declarations.
    Comun::Variant ObtenerRelDeclaraciones();
    // Exercise 0 counts every row of the declarant, whatever the quarter.
    std::int32_t NumeroDeclaraciones();
    bool DecDuplicadas();
    // The same, counting only rows that have their detail row.
    bool DecDuplicadasConDetalle();
    // The key of a row of the declarant, exercise, quarter and permit left
    // without its detail row (the lowest), or 0.
    std::int32_t ClaveSinDetalle();
    // Returns the key of the new row; error RegistroEliminado when its
    // declarant is no longer stored.
    std::int32_t Insertar();
    bool Borrar();
    bool TieneDeclaraciones();
    // The rows of the declarant, exercise and quarter; `conDetalle`, only
    // those that have their detail row.
    Comun::Variant CargarDec(bool conDetalle);

private:
    std::int32_t csde_ = 0;
    std::int32_t csci_ = 0;
    std::int32_t ejercicio_ = 0;
    std::uint8_t periodo_ = 0;
    std::string numper_;
};

}  // namespace Veldat
