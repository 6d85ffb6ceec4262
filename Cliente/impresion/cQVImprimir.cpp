#include "Cliente/impresion/cQVImprimir.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"

namespace {

QString Texto(const Comun::Variant& valor) { return QString::fromStdString(valor.CStr()); }

}  // namespace

void cQVImprimir::CargarDeclaracion() {
    try {
        Comun::Variant fila;
        {
            auto declaraciones = Comun::CrearObjeto<Comun::_cQVDeclaraciones>("Veldat.cQVDeclaraciones");
            declaraciones->mdbmod(GeneralQV::RutaMdbMod.toStdString());
            fila = declaraciones->CargarDeclaracion(CSCI);
        }
        NUMREG = Texto(fila(1));
        NOMMOD = Texto(fila(2));
        SERIE = Texto(fila(4));
        FECPER = fila(5).CLng();
        INIF = Texto(fila(6));
        INOMBRE = Texto(fila(7));
        IDIRLOC = Texto(fila(8));
        INUMLOC = fila(9).CLng();
        INOMLOC = Texto(fila(10));
        INOMMUN = Texto(fila(11));
        ICODPOS = fila(12).CLng();
        INOMPRO = Texto(fila(13));
        Tanual = fila(14).CLng();
        Ranual = fila(15).CLng();
        Cuota = fila(16).CLng();
        Recargo = fila(17).CLng();
        TotalIng = fila(18).CLng();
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
