#include "errores.h"

#include "Comun/ganchos.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "fallo_datos.h"
#include "frmQVGestErrores.h"
#include "puntos_modales.h"
#include "registro_desaparecido.h"

namespace GeneralQV {

namespace {
constexpr int kTituloPrograma = 12;
}  // namespace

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
    // So is a record that another copy of the program deleted: no fault of
    // this one, said in the user's language (the windows that read or save
    // records say it themselves, and show what is stored now).
    if (error.Number == Comun::Errores::RegistroEliminado) {
        AvisarRegistroDesaparecido(CargarTexto(kTituloPrograma));
        return;
    }
    ShowError(ventana, evento, QString::fromStdString(error.Description), QString::fromStdString(error.Detalle));
}

}  // namespace GeneralQV
