/*
 * Asks the user through a modal box and leaves the answer both in the shared RespuestaMensaje and
 * in the return value. A modal point that answers replaces the box.
 */
#include "Mensaje.h"

#include <QCoreApplication>

#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"
#include "frmQVMsgBox.h"
#include "puntos_modales.h"

namespace GeneralQV {

std::int16_t Mensaje(const QString& texto, const QString& titulo, bool soloAceptar) {
    try {
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
        if (auto respuesta = PuntosModales::Responder(
                QStringLiteral("Mensaje"), {texto, titulo, soloAceptar ? QStringLiteral("1") : QStringLiteral("0")})) {
            RespuestaMensaje = static_cast<std::int16_t>(respuesta->toInt());
            return RespuestaMensaje;
        }
        frmQVMsgBox caja(texto, titulo, soloAceptar);
        // Cancel is set before the box runs, so a close that stores no answer counts as 2.
        RespuestaMensaje = 2;
        caja.exec();
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
        // After an accept, pending events are handled before the caller goes on.
        if (RespuestaMensaje == 1) QCoreApplication::processEvents();
        return RespuestaMensaje;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.Mensaje\n");
    }
}

}  // namespace GeneralQV
