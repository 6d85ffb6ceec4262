#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

class QIODevice;
class QWidget;

// Reads a transfer file line by line, checks each line, inserts its
// declarant or replaces the one with the same NIF and company type, logs the
// rejected lines in "Errores.log" of the program folder and moves the import
// window's progress bar ("barProgreso"); "chkAutomatico" of the window
// chooses replacing without asking.
namespace ImportacionQV {

// What one run did besides its counters.
struct Ejecucion {
    // Every line was handled; false when the run stopped early, after its
    // message or error dialog.
    bool completa = false;
    // Why "Errores.log" does not hold every error of the run, in the
    // program's language; empty when it does.
    QString falloRegistro;
};

// One run on the file at `ruta`. The counters start at 0 in
// gImportaciones().vBufferImportados and hold this run's at its end.
Ejecucion Import(const QString& ruta, QWidget* ventana);

// The import error log, "Errores.log" in the program folder.
QString RutaRegistro();

// FilaDeclaranteImportada of a line, (0 To 17, 0 To 1): (k, 0) the field as
// cut, (k, 1) its name. A line shorter than a record is read as if filled
// with blanks up to its length.
Comun::Variant DesglosarRegistro(const QString& linea);

// ErroresImportacion of a record, (0 To n): the error codes from element 1,
// none for a valid record. A line longer than a record (its length without
// the line end) is code 14 alone. A check that cannot run (the NIF checker
// missing, say) is shown in the error dialog and raised again.
Comun::Variant Validar(const Comun::Variant& registro, int longitudLinea);

// The log lines of one rejected line, in the language of the moment.
void EscribirErrores(const Comun::Variant& errores, std::int32_t linea, QIODevice& log, const QString& nif);

// The message of an error code in the language of the moment.
QString MensajeError(int codigo);

// A line that would add a declarant with an operator-company number already
// stored, which the declarant editor refuses too.
inline constexpr int kEmpOpeRepetida = 19;
// A text field holds a control character (U+0000 to U+001F, U+007F to
// U+009F), which no field may store; noted once a line.
inline constexpr int kCaracterDeControl = 20;

}  // namespace ImportacionQV
