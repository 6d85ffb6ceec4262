#include "codificacion_ansi.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace Intercambio {

namespace {

// Qt reads Windows-1252 through ICU; a Qt built without it cannot.
QStringDecoder Decodificador() {
    QStringDecoder decodificador("windows-1252");
    if (!decodificador.isValid())
        Comun::LanzarError(Comun::Errores::ErrorInterno,
                           GeneralQV::IDI(QStringLiteral("Esta instalación de Qt no convierte textos a Windows-1252"),
                                          QStringLiteral("Qt-ren instalazio honek ez ditu testuak Windows-1252ra "
                                                         "bihurtzen"))
                               .toStdString(),
                           "Intercambio");
    return decodificador;
}

// The characters that the code page's bytes 0x80 to 0x9F stand for, as the
// reader of the file takes them; every other byte stands for the character
// of its own number.
const std::array<char32_t, 32>& Altos() {
    static const std::array<char32_t, 32> caracteres = [] {
        QByteArray bytes;
        for (int i = 0x80; i < 0xA0; ++i) bytes += static_cast<char>(i);
        const QString texto = DecodificarAnsi(bytes);
        std::array<char32_t, 32> juego{};
        for (int i = 0; i < 32 && i < texto.size(); ++i)
            if (texto[i] != QChar::ReplacementCharacter) juego[i] = texto[i].unicode();
        return juego;
    }();
    return caracteres;
}

char Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    const std::array<char32_t, 32>& altos = Altos();
    for (std::size_t i = 0; i < altos.size(); ++i)
        if (altos[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The character that starts at `p`, moving `p` past it; a byte that starts
// no character of UTF-8 is one character of its own, which no code page holds.
char32_t Siguiente(const unsigned char*& p, const unsigned char* fin) {
    const unsigned char primero = *p++;
    if (primero < 0x80) return primero;
    const int mas = primero >= 0xF0 ? 3 : primero >= 0xE0 ? 2 : primero >= 0xC0 ? 1 : 0;
    if (mas == 0) return 0xFFFD;
    char32_t c = primero & (0x3Fu >> mas);
    for (int i = 0; i < mas; ++i) {
        if (p == fin || (*p & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

}  // namespace

void AnadirAnsi(QByteArray& bytes, std::string_view utf8, qsizetype ancho) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* fin = p + utf8.size();
    // Room for the longest outcome at once (a byte a character at most), then
    // the characters written in place: a line is made of many short texts.
    const qsizetype inicio = bytes.size();
    const qsizetype maximo = ancho < 0 ? static_cast<qsizetype>(utf8.size()) : ancho;
    bytes.resize(inicio + maximo);
    char* destino = bytes.data() + inicio;
    qsizetype escritos = 0;
    for (; p != fin && escritos != maximo; ++escritos) destino[escritos] = Byte(Siguiente(p, fin));
    if (ancho < 0)
        bytes.truncate(inicio + escritos);
    else
        std::fill(destino + escritos, destino + ancho, ' ');
}

QByteArray CodificarAnsi(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    QByteArray bytes;
    bytes.reserve(texto.size());
    AnadirAnsi(bytes, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return bytes;
}

QString DecodificarAnsi(const QByteArray& bytes) { return Decodificador().decode(bytes); }

QString AjustarAnsi(const QString& texto) { return DecodificarAnsi(CodificarAnsi(texto)); }

}  // namespace Intercambio
