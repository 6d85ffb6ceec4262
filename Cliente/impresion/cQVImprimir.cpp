#include "Cliente/impresion/cQVImprimir.h"

#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"

void cQVImprimir::CargarDeclaracion() {
    try {
        const Comun::Variant fila =
            GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones")->CargarDeclaracion(CSCI);
        LeerDetalle(fila);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVImprimir.CargarDeclaracion\n");
    }
}

cQVImprimir& gImprimir() {
    static cQVImprimir imprimir;
    return imprimir;
}

Comun::Variant SeleccionDeUna(const QString& clave, const QString& numero) {
    Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, 0);
    seleccion(0, 0) = clave.toStdString();
    seleccion(1, 0) = numero.toStdString();
    return seleccion;
}
