#include "Cliente/impresion/formatos_impresos.h"

#include <QLocale>

#include <cstdlib>

#include "Cliente/shell/formularios/conversiones.h"
#include "Cliente/shell/nucleo/cQVFecha.h"

namespace FormatosImpresos {

QString Importe(std::int32_t centesimas) {
    if (centesimas == 0) return {};
    const QLocale regional;
    const std::int64_t absoluto = std::llabs(static_cast<std::int64_t>(centesimas));
    // Every group of three is marked, whatever the language's own rule for
    // four-digit numbers: the pattern groups by thousands always.
    QString entero = QString::number(absoluto / 100);
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, regional.groupSeparator());
    const QString texto = entero + regional.decimalPoint() + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QChar('0'));
    return centesimas < 0 ? regional.negativeSign() + texto : texto;
}

QString NumeroOBlanco(std::int32_t numero) {
    return QString::fromStdString(GeneralQV::CB(Comun::Variant(numero)).CStr());
}

QString CodigoPostal(std::int32_t codigo) { return QStringLiteral("%1").arg(codigo, 5, 10, QChar('0')); }

QString FechaEnDosIdiomas(const QString& fechaPresentacion) {
    const cQVFecha& fechas = gFecha();
    const std::int32_t fecha = fechas.StringToLong(fechaPresentacion);
    return fechas.LongToString(fecha, QStringLiteral("E")) + fechas.SufijoFecha(static_cast<std::int16_t>(fecha % 100)) +
           QStringLiteral(" /// ") + fechas.LongToString(fecha, QStringLiteral("C"));
}

}  // namespace FormatosImpresos
