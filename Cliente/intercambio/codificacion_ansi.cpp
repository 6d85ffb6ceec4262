#include "codificacion_ansi.h"

#include <QSet>
#include <QStringDecoder>

#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace Intercambio {

namespace {

constexpr const char* kCodificacion = "windows-1252";

// Qt converts Windows-1252 through ICU; a Qt built without it cannot.
template <typename Conversor>
Conversor Crear() {
    Conversor conversor(kCodificacion);
    if (!conversor.isValid())
        Comun::LanzarError(Comun::Errores::ErrorInterno,
                           GeneralQV::IDI(QStringLiteral("Esta instalación de Qt no convierte textos a Windows-1252"),
                                          QStringLiteral("Qt-ren instalazio honek ez ditu testuak Windows-1252ra "
                                                         "bihurtzen"))
                               .toStdString(),
                           "Intercambio");
    return conversor;
}

// The characters that the code page's bytes 0x80 to 0x9F stand for; every
// other byte stands for the character of its own number.
const QSet<char16_t>& Altos() {
    static const QSet<char16_t> caracteres = [] {
        QByteArray bytes;
        for (int i = 0x80; i < 0xA0; ++i) bytes += static_cast<char>(i);
        QSet<char16_t> juego;
        for (QChar c : DecodificarAnsi(bytes)) juego.insert(c.unicode());
        return juego;
    }();
    return caracteres;
}

}  // namespace

qsizetype AjustarDesde(QString& texto, qsizetype desde, qsizetype maximo) {
    const QSet<char16_t>& altos = Altos();
    QChar* datos = texto.data();
    const qsizetype fin = texto.size();
    qsizetype escrito = desde;
    for (qsizetype i = desde; i < fin && escrito - desde < maximo; ++i) {
        const char16_t c = datos[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || altos.contains(c)) {
            datos[escrito++] = QChar(c);
            continue;
        }
        // A character outside the basic plane is two units and one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < fin && datos[i + 1].isLowSurrogate()) ++i;
        datos[escrito++] = QLatin1Char('?');
    }
    texto.truncate(escrito);
    return escrito - desde;
}

QString AjustarAnsi(const QString& texto) {
    QString ajustado = texto;
    AjustarDesde(ajustado, 0, ajustado.size());
    return ajustado;
}

CodificadorAnsi::CodificadorAnsi() : codificador_(Crear<QStringEncoder>()) {}

void CodificadorAnsi::Anadir(QByteArray& bytes, QStringView ajustado) { bytes += codificador_(ajustado); }

QByteArray CodificarAnsi(const QString& texto) {
    QByteArray bytes;
    CodificadorAnsi().Anadir(bytes, AjustarAnsi(texto));
    return bytes;
}

QString DecodificarAnsi(const QByteArray& bytes) {
    QStringDecoder decodificador = Crear<QStringDecoder>();
    return decodificador.decode(bytes);
}

}  // namespace Intercambio
