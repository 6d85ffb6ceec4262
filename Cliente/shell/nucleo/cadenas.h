#pragma once

#include <QString>

namespace GeneralQV {

// The program's string table: Spanish text n, Basque text n + 1000.
// An identifier with no text gives the empty text.

// Text n in the current language (n + IdiomaOffset).
QString CargarTexto(int identificador);

// Text under exactly this identifier, for the windows that show both languages.
QString CargarTextoExacto(int identificador);

// Text n in the current language followed by a colon, as captions show it:
// the colon right after the last word.
QString CargarTextoConDosPuntos(int identificador);

}  // namespace GeneralQV
