#include "Cliente/shell/version/sello_version.h"

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>

namespace {

// Each part is a 16-bit number, as in the version resources of other platforms.
std::optional<VersionSellada> LeerPartes(QByteArrayView texto) {
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})$"));
    const QRegularExpressionMatch partes = forma.match(QString::fromLatin1(texto));
    if (!partes.hasMatch())
        return std::nullopt;
    QString numeros[3];
    for (int i = 0; i < 3; ++i) {
        const int valor = partes.captured(i + 1).toInt();
        if (valor > 0xFFFF)
            return std::nullopt;
        numeros[i] = QString::number(valor);
    }
    return VersionSellada{numeros[0], numeros[1], numeros[2]};
}

}  // namespace

std::optional<VersionSellada> LeerSelloVersion(const QString& archivo) {
    QFile programa(archivo);
    if (!programa.open(QIODevice::ReadOnly) || programa.size() == 0)
        return std::nullopt;
    const uchar* bytes = programa.map(0, programa.size());
    if (!bytes)
        return std::nullopt;
    const QByteArrayView contenido(bytes, programa.size());
    const QByteArrayView marca(TARVELO_MARCA_SELLO);
    // The reader's own copy of the marker has no version after it: every
    // occurrence is tried until one carries a valid version.
    for (qsizetype desde = contenido.indexOf(marca); desde >= 0; desde = contenido.indexOf(marca, desde + 1)) {
        const QByteArrayView resto = contenido.sliced(desde + marca.size());
        const qsizetype fin = resto.indexOf('\0');
        if (fin < 0)
            break;
        if (auto version = LeerPartes(resto.first(fin)))
            return version;
    }
    return std::nullopt;
}
