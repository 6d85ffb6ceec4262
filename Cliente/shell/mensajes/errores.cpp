#include "errores.h"

#include "Comun/ganchos.h"
#include "frmQVGestErrores.h"
#include "puntos_modales.h"

namespace GeneralQV {

void ShowError(const QString& ventana, const QString& evento, const QString& descripcion) {
    try {
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
        if (PuntosModales::Responder(QStringLiteral("ShowError"), {ventana, evento, descripcion})) return;
        frmQVGestErrores::Mostrar(ventana, evento, descripcion);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.ShowError\n");
    }
}

void InformarErrorActual(const QString& ventana, const QString& evento) {
    ShowError(ventana, evento, QString::fromStdString(Comun::ErrorActual().Description));
}

}  // namespace GeneralQV
