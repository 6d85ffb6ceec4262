#pragma once

#include <optional>

#include "Cliente/shell/formularios/enlazador_campos.h"

namespace GeneralQV {

// The field codes of a declarant's machine and the premises it stands in,
// which the census record and the form-073 declaration share: the value the
// field held before, or none for a code of neither.
template <typename Registro>
std::optional<Comun::Variant> AsignarMaquinaInstalada(Registro& r, const QString& codigo, const QString& valor) {
    using namespace Campos;
    if (codigo == "NUMREG") return CambiarTexto(r.NUMREG, valor);
    if (codigo == "NOMMOD") return CambiarTexto(r.NOMMOD, valor);
    if (codigo == "SERIE") return CambiarTexto(r.SERIE, valor);
    if (codigo == "FECPER") return CambiarNumero(r.FECPER, valor, Fecha, false);
    if (codigo == "INIF") return CambiarTexto(r.INIF, valor);
    if (codigo == "INOMBRE") return CambiarTexto(r.INOMBRE, valor);
    if (codigo == "IDIRLOC") return CambiarTexto(r.IDIRLOC, valor);
    if (codigo == "INUMLOC") return CambiarNumero(r.INUMLOC, valor, A32, false);
    if (codigo == "INOMLOC") return CambiarTexto(r.INOMLOC, valor);
    if (codigo == "INOMMUN") return CambiarTexto(r.INOMMUN, valor);
    if (codigo == "ICODPOS") return CambiarNumero(r.ICODPOS, valor, A32, false);
    if (codigo == "INOMPRO") return CambiarTexto(r.INOMPRO, valor);
    return std::nullopt;
}

}  // namespace GeneralQV
