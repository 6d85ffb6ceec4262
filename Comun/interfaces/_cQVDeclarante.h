#pragma once

#include <cstdint>
#include <string>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// Declarants: load, save, import, delete with everything they own, the
// declarant list and the duplicate questions.
class _cQVDeclarante : public _Rutas {
public:
    // FilaDeclaranteLeida of the declarant, (0 To 17).
    virtual void CargarDeclarante(const std::int32_t& lngCSDE, Variant& vBufferResultado) = 0;
    // Saves FilaDeclaranteGuardada; returns the declarant's key. An update of
    // a declarant that is no longer stored is error RegistroEliminado.
    virtual std::int32_t GuardarDeclarante(const Variant& vBufferResultado) = 0;
    // Saves FilaDeclaranteImportada (column 0 of a (0 To 17, 0 To 1) array),
    // as GuardarDeclarante does.
    virtual std::int32_t ImportarDte(const Variant& vBufferResultado) = 0;
    virtual void EliminarDeclarante(const std::int32_t& SecDte, const bool& bDeclaraciones = false) = 0;
    virtual std::int32_t NifRepetido(const std::string& strNif) = 0;
    // The same among the declarants of company type strTipEmp only: two
    // declarants of different types may share a NIF.
    virtual std::int32_t NifTipoRepetido(const std::string& strNif, const std::string& strTipEmp) = 0;
    // ListaDeclarantes, or Null.
    virtual Variant ObtenerDeclarantes() = 0;
    virtual std::int32_t NumeroDeclarantes() = 0;
    // ListaDeclarantesSeleccionados for the keys of a one-dimensional array.
    virtual Variant ObtenerSeleccionados(const Variant& vBuffer) = 0;
    virtual bool EmpOpeRepetida(const std::string& strEmpOpe) = 0;
    virtual bool TipoEmpRep(const std::string& strTipEmp, const std::string& strNif, const std::int32_t& lngCSDE) = 0;
    // FilaDeclaranteLeida of each key of a one-dimensional array, in one
    // opening of the database, into vBloque: v(0 To 17, i) for the i-th key
    // from its lower bound; Null when there is no key. A block of that shape
    // from the call before is filled again in its place, its texts in their
    // own room: a long export reads block after block into one buffer.
    virtual void CargarDeclarantes(const Variant& vClaves, Variant& vBloque) = 0;
    // Whether a declarant of that key is stored: a load of one that is not
    // gives empty fields, as a declarant never saved has.
    virtual bool ExisteDeclarante(const std::int32_t& lngCSDE) = 0;
};

}  // namespace Comun
