#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The steps of a generation that read and write: the checks of a row and the
// making of one form-073 declaration, from an earlier declaration or from a
// census record, or of the machines of the current form-73K declaration.
namespace Generacion {

// The step of the progress bar for `filas` rows: 100 / filas rounded to the
// nearest whole number, halves to even.
int PasoProgreso(int filas);

// The header of the declaration of `permiso` in the target exercise and
// quarter, checked; the faults are shown in the data-entry error list. A
// declaration of that header left without its detail is no duplicate: the
// generation completes it.
bool ComprobarCabecera(std::int16_t ejercicio, std::int16_t periodo, const QString& permiso);
// The declaration of the checked header from the earlier declaration of key
// `clave` (its detail copied, amounts as stored) or, with key 0, from the
// census record of `permiso` (amounts of the target quarter by the places
// rule), its relation row and detail written in one step. Returns its key.
std::int32_t CrearDeclaracion(std::int32_t clave, const QString& permiso);

// Whether `filas` more machines would take the current form-73K declaration
// past its limit. The machines stored count, those of an earlier run that
// stopped included.
bool SuperaLimiteMaquinas(int filas);

// The machines that one run makes for the current form-73K declaration: each
// checked as its row comes, then all stored with the declaration in one step,
// so that a failure or a crash leaves the declaration as it was before the
// run, or absent when the run would have made it.
class MaquinasGeneradas {
public:
    // The machine of `permiso`, its mark by the declaration's movement,
    // checked against the declaration's machines and those this run keeps;
    // the faults are shown in the data-entry error list.
    bool Comprobar(const QString& permiso);
    // The checked machine, checked again in the declaration it goes into, is
    // kept for the store when it passes; otherwise it is left out.
    void Anotar();
    // Stores the declaration with the machines kept, and selects it in the
    // list; nothing when none was kept.
    void Guardar();

private:
    // Rows from 1 in the layout of the machine buffer; none until the first.
    Comun::Variant filas_;
};

}  // namespace Generacion
