/*
 * Reads a detail row by fixed field indexes, the same ones that the declaration uses to write it.
 */
#include "detalle_declaracion.h"

void DetalleDeclaracion::LeerDetalle(const Comun::Variant& fila) {
    const auto texto = [&fila](int campo) { return QString::fromStdString(fila(campo).CStr()); };
    // May be Null, so it is tested before it is converted to text.
    NUMREG = fila(1).EsNull() ? QString() : texto(1);
    NOMMOD = texto(2);
    SERIE = texto(4);
    FECPER = fila(5).CLng();
    INIF = texto(6);
    INOMBRE = texto(7);
    IDIRLOC = texto(8);
    INUMLOC = fila(9).CLng();
    INOMLOC = texto(10);
    INOMMUN = texto(11);
    ICODPOS = fila(12).CLng();
    INOMPRO = texto(13);
    Tanual = fila(14).CLng();
    Ranual = fila(15).CLng();
    Cuota = fila(16).CLng();
    Recargo = fila(17).CLng();
    TotalIng = fila(18).CLng();
}
