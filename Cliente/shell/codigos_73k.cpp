/*
 * Translates the codes of form 73K to and from list positions and display names. Two fixed tables
 * of three codes drive both directions, a code's position being its index, so reordering a table
 * changes what an index means. Anything unknown gives an empty text and no error.
 */
#include "Cliente/shell/codigos_73k.h"

#include <array>

#include "Cliente/shell/cadenas.h"

namespace {

constexpr int kTextoModificacion = 262;

const std::array<QString, 3> kCodigosMovimiento{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("M")};
// Position 0 is a single space, a real code and not an empty text: index 0 gives " ", while an
// empty code is found nowhere.
const std::array<QString, 3> kCodigosAltaBaja{QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("B")};

// The range is checked before the table is read: with the movement codes 2 gives "M", while -1 and
// 3 give an empty text.
QString CodigoDe(const std::array<QString, 3>& codigos, std::int32_t indice) {
    return indice >= 0 && indice < 3 ? codigos[indice] : QString();
}

// The index comes back as text, so that "not found" can be empty and stay distinct from "0". The
// match is exact: "M" gives "2", "m" gives nothing.
QString IndiceDe(const std::array<QString, 3>& codigos, const QString& codigo) {
    for (int i = 0; i < 3; ++i)
        if (codigos[i] == codigo)
            return QString::number(i);
    return {};
}

}  // namespace

namespace GeneralQV {

QString CodigoTipoMovimiento(std::int32_t indice) { return CodigoDe(kCodigosMovimiento, indice); }

QString IndiceTipoMovimiento(const QString& codigo) { return IndiceDe(kCodigosMovimiento, codigo); }

QString NombreTipoMovimiento(const QString& codigo) {
    if (codigo == QLatin1String("A"))
        return QStringLiteral("Alta");
    if (codigo == QLatin1String("B"))
        return QStringLiteral("Baja");
    if (codigo == QLatin1String("M"))
        return CargarTexto(kTextoModificacion);
    return {};
}

QString CodigoAltaBaja(std::int16_t indice) { return CodigoDe(kCodigosAltaBaja, indice); }

QString IndiceAltaBaja(const QString& codigo) { return IndiceDe(kCodigosAltaBaja, codigo); }

QString NombreAltaBaja(const QString& codigo) {
    if (codigo == QLatin1String(" "))
        return QStringLiteral(" ");
    if (codigo == QLatin1String("A"))
        return QStringLiteral("Alta");
    if (codigo == QLatin1String("B"))
        return QStringLiteral("Baja");
    return {};
}

}  // namespace GeneralQV
