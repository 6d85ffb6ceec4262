#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../Comun/variant.h"

namespace Veldat {

// One row of T01_DECLARANTES and every statement on that table. The
// statements run on the user database that the calling operation opened.
class cQVT01 {
public:
    std::int32_t datT01_CSDE = 0;
    std::string datT01_TIPEMP;
    std::string datT01_EMPOPE;
    std::string datT01_NIF;
    std::string datT01_NOMBRE;
    std::string datT01_SIGLAS;
    std::string datT01_VIAPUB;
    std::int32_t datT01_NUMERO = 0;
    std::string datT01_ESCALE;
    std::string datT01_LETRA;
    std::string datT01_PISO;
    std::string datT01_MANO;
    std::uint8_t datT01_CODPRO = 0;
    std::uint8_t datT01_CODMUN = 0;
    std::int32_t datT01_CODPOS = 0;
    std::string datT01_NOMMUN;
    std::int16_t datT01_TELEPRE = 0;
    std::int32_t datT01_TELENUM = 0;

    // Returns the key of the new row.
    std::int32_t Insertar();
    bool Borrar();
    // Updates the row of the key; error RegistroEliminado when there is none.
    bool Modificar();
    // Reads the row of the key; when there is none the properties stay and
    // the answer is false.
    bool Seleccionar();
    Comun::Variant ObtenerDeclarantes();
    std::int32_t NumeroDeclarantes();
    // The rows that a list of every declarant reserves: the range of keys,
    // read through the key in two steps (a count reads every page of an
    // index), which is the count or, after deletions, above it, as keys are
    // never reused. It stops at a bound that no key moves, beyond which a
    // list grows as it reads, so that keys far apart reserve no more than
    // that (and the list gives back what its rows leave unused).
    std::int32_t DeclarantesPrevistos();
    // Key of a declarant whose NIF has the one form of the NIF property
    // (Comun::FormaNif), 0 when none or the NIF is empty.
    std::int32_t ExisteNif();
    // The same among the declarants of the type property only.
    std::int32_t ExisteNifDeTipo();
    Comun::Variant ObtenerSeleccionados(const Comun::Variant& claves);
    bool EmpOpeRepetida(const std::string& strEmpOpe);
    // Whether another declarant than the key has the type and a NIF of the
    // same one form.
    bool TipoEmpRep();

private:
    std::vector<Comun::Variant> columnasSinClave() const;
};

}  // namespace Veldat
