#include "codificacion_ansi.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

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

// The 256 characters that the code page's bytes stand for.
const QSet<char32_t>& Representables() {
    static const QSet<char32_t> caracteres = [] {
        QByteArray bytes(256, '\0');
        for (int i = 0; i < 256; ++i) bytes[i] = static_cast<char>(i);
        QSet<char32_t> juego;
        for (char32_t c : DecodificarAnsi(bytes).toUcs4()) juego.insert(c);
        return juego;
    }();
    return caracteres;
}

}  // namespace

QString AjustarAnsi(const QString& texto) {
    const QSet<char32_t>& representables = Representables();
    QString ajustado;
    ajustado.reserve(texto.size());
    for (char32_t c : texto.toUcs4())
        ajustado.append(representables.contains(c) ? QChar(static_cast<char16_t>(c)) : QLatin1Char('?'));
    return ajustado;
}

QByteArray CodificarAnsi(const QString& texto) {
    QStringEncoder codificador = Crear<QStringEncoder>();
    return codificador.encode(AjustarAnsi(texto));
}

QString DecodificarAnsi(const QByteArray& bytes) {
    QStringDecoder decodificador = Crear<QStringDecoder>();
    return decodificador.decode(bytes);
}

}  // namespace Intercambio
