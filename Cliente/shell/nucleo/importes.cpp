#include "importes.h"

#include <QLocale>

#include <cstdlib>

namespace GeneralQV {

QString TextoImporte(std::int32_t centesimas) {
    // The language's conventions, set as the default locale with the language.
    const QLocale regional;
    const std::int64_t absoluto = std::llabs(static_cast<std::int64_t>(centesimas));
    // Every group of three is marked, whatever the language's own rule for
    // four-digit numbers: the pattern groups by thousands always.
    QString entero = QString::number(absoluto / 100);
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, regional.groupSeparator());
    const QString texto =
        entero + regional.decimalPoint() + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
    // The plain minus of both languages on the bilingual forms: Basque's
    // own sign in Qt is U+2212.
    return centesimas < 0 ? QLatin1Char('-') + texto : texto;
}

QString TextoImporteOBlanco(std::int32_t centesimas) { return centesimas == 0 ? QString() : TextoImporte(centesimas); }

QString TextoNumeroOBlanco(std::int32_t numero) { return numero == 0 ? QString() : QString::number(numero); }

}  // namespace GeneralQV
