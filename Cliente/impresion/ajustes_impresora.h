#pragma once

class QPrinter;

// Printer settings carried from one printer object to another.
namespace AjustesImpresora {

// The options of a job beyond its printer and paper: colour, sides, copies
// and their order, paper source and resolution.
void CopiarOpciones(const QPrinter& de, QPrinter& a);

// Everything a user chooses in the printer set-up: where the print goes (a
// printer, a PDF file, or nowhere when there is no printer), the page as laid
// out there, and the options.
void CopiarEleccion(const QPrinter& de, QPrinter& a);

}  // namespace AjustesImpresora
