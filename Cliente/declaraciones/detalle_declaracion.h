#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The machine, premises and settlement of a form-073 declaration as its
// detail row holds them: what the open declaration and the print job share.
struct DetalleDeclaracion {
    QString NUMREG;
    QString NOMMOD;
    QString SERIE;
    std::int32_t FECPER = 0;
    QString INIF;
    QString INOMBRE;
    QString IDIRLOC;
    std::int32_t INUMLOC = 0;
    QString INOMLOC;
    QString INOMMUN;
    std::int32_t ICODPOS = 0;
    QString INOMPRO;
    // Amounts in hundredths.
    std::int32_t Tanual = 0;
    std::int32_t Ranual = 0;
    std::int32_t Cuota = 0;
    std::int32_t Recargo = 0;
    std::int32_t TotalIng = 0;

protected:
    // Fields 1, 2 and 4 to 18 of a detail row; field 3, the places, is left
    // to whoever keeps it. A Null permit register reads as empty.
    void LeerDetalle(const Comun::Variant& fila);
};
