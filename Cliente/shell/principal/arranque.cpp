#include "Cliente/shell/principal/arranque.h"

#include <QSystemSemaphore>

#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/copia_seguridad.h"
#include "Cliente/shell/version/actualizacion_online.h"
#include "Cliente/shell/mensajes/aviso_plataforma.h"
#include "Cliente/shell/mensajes/fallo_datos.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/principal/frmQVInicio.h"
#include "Cliente/shell/nucleo/inicializar_rutas.h"
#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

void Arrancar() {
    // Made and never waited on: a second copy of the program starts as the first did.
    QSystemSemaphore marca(QStringLiteral("OKAR_Tarvelo"), 1, QSystemSemaphore::Open);
    ActualizacionOnline::ObtenerVersionPrograma();
    InicializarTodo();
    Traspaso();
    InicializarGeneral();
    {
        frmQVInicio inicio;
        inicio.Cargar();
    }
    auto* principal = new MDIQV;
    principal->show();
    // Its first activation asks for the language at the first start; a
    // desktop without a window manager would never give it one.
    principal->activateWindow();
}

}  // namespace

void Main() {
    try {
        Arrancar();
    } catch (...) {
        const Comun::ErrorEjecucion error = Comun::ErrorActual();
        if (error.Fallo != Comun::FalloDatos::Ninguno)
            AvisarFalloDatosArranque(error, CopiaPropuesta());
        else
            AvisoError(nullptr, error, QStringLiteral("Tarvelo"));
    }
}

}  // namespace GeneralQV
