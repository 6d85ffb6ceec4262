#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

// The header of a form-073 declaration being created: year, quarter and
// permit number.
class cQVNuevaDec {
public:
    // 0 while none is chosen.
    std::int16_t Ejercicio = 0;
    // 1 to 4; 0 while none is chosen.
    std::int16_t Periodo = 0;
    // The current declarant's company type letter and what follows it.
    QString Permiso;

    void InicializaDatos();
    // The quarter of that name in the current language, or 0.
    void ObtPeriodo(const QString& nombre);
    // The quarter after the last row of a declaration list (year in column 1,
    // quarter in column 2, rows from 1) within the accepted years; a Null
    // list leaves the header as it is.
    void Sugerencia(const Comun::Variant& lista);
    // Inserts the relation row of the header and returns its new key.
    std::int32_t GuardarDeclaracion();
    // The relation row of the header (FilaRelDeclaracion073).
    Comun::Variant FilaRelacion() const;
    // Every rule at once; the faults are shown in the data-entry error list.
    // For a generation, which completes a relation row left without its
    // detail, only a declaration with its detail is a duplicate.
    bool ValidarDatos(bool generacion = false);
    // The (group, code) pairs of the faults, or (0 To 1, 0 To 0) of Empty.
    Comun::Variant ErroresValidacion(bool generacion = false);
    // The notice that refuses the year or the quarter, or the empty text
    // when both are within the accepted range.
    QString AvisoLimites() const;

    // A permit's type letter and the letter or digit after it; a text of the
    // letter alone passes, the length is the caller's to check.
    static bool validarFormatoPermiso(const QString& permiso);
    // A permit of the gambling kinds: a letter after the type ("C" and a
    // digit is not one, nor a text too short to tell).
    static bool PermisoDeJuego(const QString& permiso);
    // The notices of a year typed after the last or before the first accepted one.
    static QString AvisoEjercicioPosterior();
    static QString AvisoEjercicioAnterior();
    // The notice of a quarter after the last accepted one of the last year.
    static QString AvisoPeriodoPosterior();
    // A quarter that the last accepted year does not take yet.
    static bool PeriodoFueraDeLimite(std::int16_t ejercicio, std::int16_t periodo);

private:
    bool DecDuplicadas(bool generacion);
};

// The program's one new-declaration header.
cQVNuevaDec& gNuevaDec();
