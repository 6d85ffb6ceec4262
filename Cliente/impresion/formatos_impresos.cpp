/*
 * Writes postcodes and dates as text for the printed forms.
 */
#include "Cliente/impresion/formatos_impresos.h"

#include "Cliente/shell/nucleo/cQVFecha.h"

namespace FormatosImpresos {

// 1001 gives "01001" and 0 gives "00000"; longer numbers are not cut.
QString CodigoPostal(std::int32_t codigo) { return QStringLiteral("%1").arg(codigo, 5, 10, QChar('0')); }

QString FechaEnDosIdiomas(const QString& fechaPresentacion) {
    const cQVFecha& fechas = gFecha();
    const std::int32_t fecha = fechas.StringToLong(fechaPresentacion);
    // The last two digits are the day: 20050115 % 100 is 15.
    return fechas.LongToString(fecha, QStringLiteral("E")) + fechas.SufijoFecha(static_cast<std::int16_t>(fecha % 100)) +
           QStringLiteral(" /// ") + fechas.LongToString(fecha, QStringLiteral("C"));
}

}  // namespace FormatosImpresos
