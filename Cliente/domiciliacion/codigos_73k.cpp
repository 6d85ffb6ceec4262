/*
 * Translates the movement of a declaration and the mark of a machine between index, letter code
 * and display name. Each set has one table whose positions are the indexes held in `TipoMov` and
 * `AltaBaja`, so reordering a table changes what those values mean. The sets differ: "A" is 0 as a
 * movement but 1 as a mark.
 */
#include "Cliente/domiciliacion/codigos_73k.h"

#include <array>

#include "Cliente/shell/nucleo/cadenas.h"

namespace {

constexpr int kTextoModificacion = 262;

const std::array<QString, 3> kCodigosMovimiento{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("M")};
const std::array<QString, 3> kCodigosAltaBaja{QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("B")};

QString CodigoDe(const std::array<QString, 3>& codigos, std::int32_t indice) {
    return indice >= 0 && indice < 3 ? codigos[indice] : QString();
}

QString IndiceDe(const std::array<QString, 3>& codigos, const QString& codigo) {
    // The match is exact, case included. The index is returned as text so that an unknown code,
    // which gives an empty string, differs from index 0.
    for (int i = 0; i < 3; ++i)
        if (codigos[i] == codigo)
            return QString::number(i);
    return {};
}

// The name at the code's index; "Alta" and "Baja" read the same in both languages.
QString NombreDe(const std::array<QString, 3>& codigos, const std::array<QString, 3>& nombres, const QString& codigo) {
    const QString indice = IndiceDe(codigos, codigo);
    return indice.isEmpty() ? QString() : nombres[indice.toInt()];
}

}  // namespace

namespace GeneralQV {

QString CodigoTipoMovimiento(std::int32_t indice) { return CodigoDe(kCodigosMovimiento, indice); }

QString IndiceTipoMovimiento(const QString& codigo) { return IndiceDe(kCodigosMovimiento, codigo); }

QString NombreTipoMovimiento(const QString& codigo) {
    // The third name is loaded on each call, whatever the code.
    return NombreDe(kCodigosMovimiento, {QStringLiteral("Alta"), QStringLiteral("Baja"), CargarTexto(kTextoModificacion)},
                    codigo);
}

QString CodigoAltaBaja(std::int16_t indice) { return CodigoDe(kCodigosAltaBaja, indice); }

QString IndiceAltaBaja(const QString& codigo) { return IndiceDe(kCodigosAltaBaja, codigo); }

QString NombreAltaBaja(const QString& codigo) {
    return NombreDe(kCodigosAltaBaja, {QStringLiteral(" "), QStringLiteral("Alta"), QStringLiteral("Baja")}, codigo);
}

}  // namespace GeneralQV
