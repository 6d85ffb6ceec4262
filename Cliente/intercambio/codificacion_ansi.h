#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// The transfer file and the import log travel between operators' computers:
// they are always Windows-1252, one byte per character, whatever the locale.
namespace Intercambio {

// Appends the UTF-8 text to `bytes` in Windows-1252, each character that the
// code page cannot hold as one "?" (a character outside the basic plane too);
// with `ancho` from 0 on, cut or filled with blanks to that many characters.
// Made for the export's lines: no text object is made on the way.
void AnadirAnsi(QByteArray& bytes, std::string_view utf8, qsizetype ancho = -1);

// The text as Windows-1252 bytes, by the rule of AnadirAnsi.
QByteArray CodificarAnsi(const QString& texto);

// Windows-1252 bytes as text: every byte gives one character.
QString DecodificarAnsi(const QByteArray& bytes);

// The text as the file keeps it: what the code page cannot hold made "?".
QString AjustarAnsi(const QString& texto);

}  // namespace Intercambio
