#include "Cliente/impresion/cQVImprimir.h"

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"

namespace {

// Whether the current declarant has a declaration of key `clave`, with its
// detail row or without.
bool DeclaracionListada(std::int32_t clave) {
    const Comun::Variant lista = GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones")
                                     ->ObtenerRelDeclaraciones(gDeclarante().CSDE);
    if (!lista.EsArreglo()) return false;
    for (int fila = 1; fila <= lista.UBound(2); ++fila)
        if (lista(0, fila).CLng() == clave) return true;
    return false;
}

}  // namespace

bool cQVImprimir::CargarDeclaracion() {
    try {
        const Comun::Variant fila =
            GeneralQV::ServidorUsuario<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones")->CargarDeclaracion(CSCI);
        if (fila.EsNull()) {
            if (!DeclaracionListada(CSCI))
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
    Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, 0);
    seleccion(0, 0) = clave.toStdString();
    seleccion(1, 0) = numero.toStdString();
    return seleccion;
}
