#include "errores.h"

#include "Comun/ganchos.h"
#include "fallo_datos.h"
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
    const Comun::ErrorEjecucion error = Comun::ErrorActual();
    // A failure of a data file is one the user can act on: said in the
    // program's language, the engine's own text kept in the log.
    if (error.Fallo != Comun::FalloDatos::Ninguno) {
        InformarFalloDatos(ventana, evento, error);
        return;
    }
    ShowError(ventana, evento, QString::fromStdString(error.Description));
}

}  // namespace GeneralQV
