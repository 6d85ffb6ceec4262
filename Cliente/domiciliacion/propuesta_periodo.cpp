/*
 * Derives the quarter after the last listed declaration and leaves it in the namespace's two
 * shared variables.
 */
#include "propuesta_periodo.h"

#include "Cliente/shell/nucleo/datos_generales.h"
#include "Comun/error_ejecucion.h"

namespace Propuesta73K {

void Sugerencia(const Comun::Variant& lista) {
    try {
        if (!lista.EsArreglo()) return;
        const int ultima = lista.UBound(2);
        const std::int16_t anio = lista(1, ultima).CInt();
        const std::int16_t trimestre = lista(2, ultima).CInt();
        // Both conversions come before this reset, so one that raises keeps the old proposal.
        // Zeros remain for a year out of range or the last accepted quarter.
        Ejercicio = 0;
        Periodo = 0;
        if (anio < GeneralQV::EjercicioMinimo || anio > GeneralQV::EjercicioMaximo) return;
        if (trimestre < 4) {
            Ejercicio = anio;
            Periodo = static_cast<std::int16_t>(trimestre + 1);
        } else if (anio < GeneralQV::EjercicioMaximo) {
            Ejercicio = static_cast<std::int16_t>(anio + 1);
            Periodo = 1;
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("Propuesta73K.Sugerencia\n");
    }
}

}  // namespace Propuesta73K
