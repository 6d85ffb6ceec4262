#pragma once

// What the drawing of the forms shares inside the printing: the forms, the
// copy types, the two text styles and the sections of each form.

#include <QString>

class Pagina;

namespace ImprimirQV {

enum class Formulario { F073, F73K, F73KIban };

// Copy types: 0 draft, 1 administration, 2 declarant.
constexpr int kBorrador = 0;
constexpr int kAdministracion = 1;
constexpr int kInteresado = 2;

// The whole page of one copy: label, header and sections.
void DibujarEjemplar(Pagina& pagina, int tipo, Formulario formulario);

// Label style: "MS Sans Serif", italic, 8 points.
void EstiloEtiquetas(Pagina& pagina);
// Value style: "Arial", upright, bold; the size is kept.
void EstiloValores(Pagina& pagina);
// Lets waiting window messages run, so the windows repaint between sections;
// user input waits.
void DejarCorrerMensajes();

void ImprimirCabecera(Pagina& pagina, Formulario formulario);

// Form 073.
void ImprimirDeclarante(Pagina& pagina);
void ImprimirMaquina(Pagina& pagina);
void ImprimirLugar(Pagina& pagina);
void ImprimirLiquidacion(Pagina& pagina);
void ImprimirFechaFirma(Pagina& pagina);
void ImprimirJustificante(Pagina& pagina);

// Form 73K.
void ImprimirMovimiento(Pagina& pagina);
void ImprimirObligado(Pagina& pagina);
void ImprimirCuenta(Pagina& pagina);
void ImprimirCuentaIban(Pagina& pagina);
void ImprimirPermisos(Pagina& pagina);
void ImprimirLugarFecha(Pagina& pagina);

// The eleven values of the declarant at the rows y1, y2, y3 (shared by
// both forms).
void DatosDeclarante(Pagina& pagina, double y1, double y2, double y3);

}  // namespace ImprimirQV
