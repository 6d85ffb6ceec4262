#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// The transfer file and the import log travel between operators' computers:
// they are always Windows-1252, one byte per character, whatever the locale.
namespace Intercambio {

// The text with every character that Windows-1252 cannot hold replaced by
// "?", one "?" per character (a character outside the basic plane too), so
// that each character of the result is one byte of the file.
QString AjustarAnsi(const QString& texto);

// Fits the characters of `texto` from `desde` on as AjustarAnsi does, in
// place, and keeps at most `maximo` of them; answers how many it kept.
qsizetype AjustarDesde(QString& texto, qsizetype desde, qsizetype maximo);

// The Windows-1252 encoder of one run (a file, a log), made once for all of
// its texts: making one costs far more than a line.
class CodificadorAnsi {
public:
    // Fails when this Qt cannot convert to Windows-1252.
    CodificadorAnsi();
    // Appends the bytes of a text that is already fitted (AjustarAnsi).
    void Anadir(QByteArray& bytes, QStringView ajustado);

private:
    QStringEncoder codificador_;
};

// The text as Windows-1252 bytes, after AjustarAnsi.
QByteArray CodificarAnsi(const QString& texto);

// Windows-1252 bytes as text: every byte gives one character.
QString DecodificarAnsi(const QByteArray& bytes);

}  // namespace Intercambio
