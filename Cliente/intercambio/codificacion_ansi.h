#pragma once

#include <QByteArray>
#include <QString>

// The transfer file and the import log travel between operators' computers:
// they are always Windows-1252, one byte per character, whatever the locale.
namespace Intercambio {

// The text with every character that Windows-1252 cannot hold replaced by
// "?", one "?" per character (a character outside the basic plane too), so
// that each character of the result is one byte of the file.
QString AjustarAnsi(const QString& texto);

// The text as Windows-1252 bytes, after AjustarAnsi.
QByteArray CodificarAnsi(const QString& texto);

// Windows-1252 bytes as text: every byte gives one character.
QString DecodificarAnsi(const QByteArray& bytes);

}  // namespace Intercambio
