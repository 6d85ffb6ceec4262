#pragma once

#include <QString>

#include <cstdint>

#include "Cliente/declaraciones/detalle_declaracion.h"
#include "Comun/variant.h"

// The print job: which copies to print, the exercise and quarter of the page
// header, the presentation date, the print selection and the printable
// fields of the form-073 declaration last loaded.
class cQVImprimir : public DetalleDeclaracion {
public:
    bool Interesado = false;
    bool Administracion = false;
    bool Borrador = false;
    std::int16_t Ejercicio = 0;
    std::int16_t Periodo = 0;
    // As typed in the print options dialog, in that moment's language order.
    QString FechaPresentacion;
    std::int32_t CSCI = 0;
    // The print selection, (0 To 1, 0 To n - 1): (0, i) the key of the i-th
    // declaration, (1, i) its permit number (form 73K: its key again).
    Comun::Variant vBufferImprimir;
    QString NUMPER;

    // Loads the printable fields of the form-073 declaration with key CSCI.
    // False, with nothing loaded, when the declaration has no detail row (its
    // editor never saved it): it has nothing to print. A declaration of the
    // current declarant that no longer exists is an error.
    bool CargarDeclaracion();
};

// The program's one print job, created at first use.
cQVImprimir& gImprimir();

// A print selection of one entry, as a declaration list's print command
// builds it.
Comun::Variant SeleccionDeUna(const QString& clave, const QString& numero);
