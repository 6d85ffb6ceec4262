#include "errores.h"

#include "Comun/ganchos.h"
#include "fallo_datos.h"
#include "frmQVGestErrores.h"
#include "puntos_modales.h"

namespace GeneralQV {

void ShowError(const QString& ventana, const QString& evento, const QString& descripcion, const QString& detalle) {
    try {
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
        QStringList pregunta{ventana, evento, descripcion};
        if (!detalle.isEmpty()) pregunta << detalle;
        if (PuntosModales::Responder(QStringLiteral("ShowError"), pregunta)) return;
        frmQVGestErrores::Mostrar(ventana, evento, descripcion, detalle);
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
    ShowError(ventana, evento, QString::fromStdString(error.Description), QString::fromStdString(error.Detalle));
}

}  // namespace GeneralQV
