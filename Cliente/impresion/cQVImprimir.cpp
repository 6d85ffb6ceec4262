/*
 * Fills the program's single print job with one form-073 declaration read through the data server,
 * and builds one-entry selections. CSCI and NUMPER must be set before CargarDeclaracion: the first
 * is the key it reads, the second names the permit in its error.
 */
#include "Cliente/impresion/cQVImprimir.h"

#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"

bool cQVImprimir::CargarDeclaracion() {
    try {
        const Comun::Variant fila =
            GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones")->CargarDeclaracion(CSCI);
        if (fila.EsNull()) {
            // A null row has two meanings: still stored, the caller leaves it out and goes on; no
            // longer stored, the run stops with an error.
            if (!gListaDeclaraciones().Guardada(CSCI))
                Comun::LanzarError(Comun::Errores::SubindiceFueraDeIntervalo,
                                   GeneralQV::IDI(QStringLiteral("La declaración del permiso %1 ya no existe"),
                                                  QStringLiteral("%1 baimenaren aitorpena ez dago jada"))
                                       .arg(NUMPER)
                                       .toStdString());
            return false;
        }
        LeerDetalle(fila);
        return true;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVImprimir.CargarDeclaracion\n");
    }
}

cQVImprimir& gImprimir() {
    static cQVImprimir imprimir;
    return imprimir;
}

Comun::Variant SeleccionDeUna(const QString& clave, const QString& numero) {
    // Bounds (0 To 1, 0 To 0): UBound(2) is 0, so ImprimirSeleccion makes one pass.
    Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, 0);
    seleccion(0, 0) = clave.toStdString();
    seleccion(1, 0) = numero.toStdString();
    return seleccion;
}
