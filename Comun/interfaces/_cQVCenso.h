#pragma once

#include <cstdint>
#include <string>

#include "../variant.h"
#include "_Rutas.h"

namespace Comun {

// The census register of a declarant's machines, and the theoretical census
// replayed from its form-73K declarations.
class _cQVCenso : public _Rutas {
public:
    // ListaCenso of the declarant, or Null.
    virtual Variant ObtenerListaCenso(const std::int32_t& lngNumDte = 0) = 0;
    // CensoTeorico and ListaIncidencias up to an exercise and quarter; the
    // buffers keep what they held when the call fails.
    virtual Variant ObtenerListaCensoTeorico(const std::int32_t& lngNumDte, const std::int32_t& lngEjercicio,
                                             const std::int16_t& intPeriodo, Variant& vBufferIncidencias,
                                             Variant& vBuffercenso) = 0;
    // Saves FilaRegCenso: inserts when blnNueva, otherwise updates the row of
    // the permit number in element 15. Returns 0. Error RegistroEliminado
    // when that row, or for an insert the declarant, is no longer stored.
    virtual std::int32_t GuardarRegCenso(const Variant& vBufferResultado, const bool& blnNueva) = 0;
    // One census row, or Null.
    virtual Variant ObtenerRegCenso(const std::int32_t& lngNumDte, const std::string& strNumPer) = 0;
    virtual void EliminarRegCenso(const std::int32_t& lngDte, const std::string& strNumPer) = 0;
    virtual void EliminarCenso(const std::int32_t& lngDte) = 0;
    virtual std::int32_t NumeroDeRegCenso(const std::int32_t& lngDte) = 0;
};

}  // namespace Comun
