#include <optional>

#include <QFile>
#include <QStringDecoder>

#include "Cliente/shell/version/actualizacion_online.h"

namespace {

// The service may answer in UTF-8 or in a single-byte code page.
QString Decodificar(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

bool MismoNombre(QStringView a, const QString& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; }

// A value wholly between a pair of like quotes loses them.
QString SinComillas(QStringView valor) {
    if (valor.size() >= 2 && valor.front() == valor.back() && (valor.front() == u'"' || valor.front() == u'\''))
        valor = valor.sliced(1, valor.size() - 2);
    return valor.toString();
}

// Read as private-profile files are: names without regard to case, a value
// taken whole (commas, semicolons and backslashes are plain text) and trimmed.
std::optional<QString> BuscarValor(const QString& texto, const QString& seccion, const QString& clave) {
    bool enSeccion = false;
    for (const QStringView linea : QStringView(texto).tokenize(u'\n')) {
        const QStringView limpia = linea.trimmed();
        if (limpia.startsWith(u'[')) {
            const qsizetype cierre = limpia.indexOf(u']');
            enSeccion = cierre > 0 && MismoNombre(limpia.sliced(1, cierre - 1), seccion);
            continue;
        }
        const qsizetype igual = limpia.indexOf(u'=');
        if (enSeccion && igual > 0 && MismoNombre(limpia.first(igual), clave))
            return SinComillas(limpia.sliced(igual + 1).trimmed());
    }
    return std::nullopt;
}

}  // namespace

namespace ActualizacionOnline {

QString LeerIni(const QString& seccion, const QString& clave, const QString& archivo) {
    constexpr qsizetype kLargoMaximo = 1023;
    QFile ini(archivo);
    if (!ini.open(QIODevice::ReadOnly))
        return QStringLiteral(" ");
    return BuscarValor(Decodificar(ini.readAll()), seccion, clave).value_or(QStringLiteral(" ")).left(kLargoMaximo);
}

}  // namespace ActualizacionOnline
