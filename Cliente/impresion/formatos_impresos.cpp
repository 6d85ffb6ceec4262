#include "Cliente/impresion/formatos_impresos.h"

#include "Cliente/shell/formularios/conversiones.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/importes.h"

namespace FormatosImpresos {

QString Importe(std::int32_t centesimas) { return GeneralQV::TextoImporteOBlanco(centesimas); }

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
