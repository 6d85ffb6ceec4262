#pragma once

#include <QString>

#include "Comun/variant.h"

class QIODevice;
class QWidget;

// Writes the chosen declarants (gExportaciones().vBufferDtes) to the transfer
// file named by the export file window, moving that window's progress bar.
namespace ExporacionQV {

enum class ResultadoExportacion {
    // Every line written and the file in place.
    Completa,
    // The user kept the existing file: nothing was touched.
    Rechazada,
    // Stopped while writing (already reported): the file as it was before.
    Interrumpida,
    // Failed before writing (already reported): the window is to be unloaded.
    Fallida,
};

// One export to the path that the window's "lblFichero" shows. The file is
// written under a temporary name beside it and takes its place only once
// every line is written. Errors end in the error dialog, never here.
ResultadoExportacion ExportarDeclarantes(QWidget* ventana);

// Writes the line of every chosen declarant to `salida` and moves the
// window's progress bar; false after an error, which it has reported.
bool ExportarDeclarantesSolo(QIODevice& salida, QWidget* ventana);

// The 148-character line of a FilaDeclaranteLeida: texts fitted to the code
// page, cut or filled with blanks, numbers filled with zeros. A number that
// does not fit its field (negative, or more digits than it has) is an error.
QString RegistroDeclarante(const Comun::Variant& fila);

}  // namespace ExporacionQV
