/*
 * Asks CUPS whether a queue takes jobs, and sorts its last status into three answers.
 */
#include "Cliente/impresion/cola_cups.h"

#include <cups/cups.h>

namespace ColaCups {

bool AceptaTrabajos(const QString& impresora) {
    // Qt names an instance of a queue "queue/instance".
    const QByteArray cola = impresora.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    // "sala/doble" gives queue "sala" and instance "doble"; plain "sala" gives no instance, passed
    // as null.
    const QByteArray instancia = impresora.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* destino =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, cola.constData(), instancia.isEmpty() ? nullptr : instancia.constData());
    if (!destino) return false;
    const char* acepta = cupsGetOption("printer-is-accepting-jobs", destino->num_options, destino->options);
    // A queue that does not report the option counts as accepting. Compared before the release
    // below, which frees the text.
    const bool admite = !acepta || qstrcmp(acepta, "false") != 0;
    cupsFreeDests(1, destino);
    return admite;
}

Respuesta UltimoTrabajo() {
    const ipp_status_t estado = cupsLastError();
    if (estado >= IPP_STATUS_OK && estado <= IPP_STATUS_OK_EVENTS_COMPLETE) return Respuesta::Admitido;
    return estado == IPP_STATUS_ERROR_NOT_FOUND ? Respuesta::SinCola : Respuesta::Rechazado;
}

}  // namespace ColaCups
