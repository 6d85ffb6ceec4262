/*
 * Keeps one census record in memory and moves it between the fields and the data server's rows. To
 * open an existing record, the caller sets Modo to 0 and NUMPER to its permit and calls
 * InicializarDatos; the fields are then edited and GuardarRegCenso sends them back. The list and
 * the single record share BufferCenso, so loading one replaces the other. An exception caught in a
 * method goes through RelanzarConEtiqueta with that method's name.
 */
#include "cQVCenso.h"

#include <memory>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/interfaces/_cQVCenso.h"

namespace {

using Comun::Variant;

// The data server's census, pointed at the user database, for one call.
std::shared_ptr<Comun::_cQVCenso> servidor() { return GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso"); }

QString texto(const Variant& valor) { return QString::fromStdString(valor.CStr()); }

}  // namespace

cQVCenso& gCenso() {
    static cQVCenso censo;
    return censo;
}

void cQVCenso::RellenarCenso() {
    try {
        BufferCenso = servidor()->ObtenerListaCenso(gDeclarante().CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.RellenarCenso\n");
    }
}

std::int32_t cQVCenso::GuardarRegCenso() {
    try {
        // Bounds 0 and 15 are both included, so the row has 16 cells. Cells 1 to 14 must keep the
        // order in which InicializarDatos reads them back; cell 15 carries the permit as loaded,
        // which may differ from cell 1 when the user has changed the permit.
        Variant fila = Variant::Arreglo(0, 15);
        fila(0) = gDeclarante().CSDE;
        fila(1) = NUMPER.toStdString();
        fila(2) = NUMPUE;
        fila(3) = NUMREG.toStdString();
        fila(4) = NOMMOD.toStdString();
        fila(5) = SERIE.toStdString();
        fila(6) = FECPER;
        fila(7) = INIF.toStdString();
        fila(8) = INOMBRE.toStdString();
        fila(9) = IDIRLOC.toStdString();
        fila(10) = INUMLOC;
        fila(11) = INOMLOC.toStdString();
        fila(12) = INOMMUN.toStdString();
        fila(13) = ICODPOS;
        fila(14) = INOMPRO.toStdString();
        fila(15) = ORGNUMPER.toStdString();
        const std::int32_t resultado = servidor()->GuardarRegCenso(fila, Modo == 2);
        // The mode and the mark change only after the server has answered. If the call throws, a
        // new record is still in mode 2 and still marked as modified, so a second attempt inserts
        // it again instead of updating.
        if (Modo == 2) Modo = 0;
        Modificado = false;
        return resultado;
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.GuardarRegCenso\n");
    }
}

void cQVCenso::InicializarDatos() {
    try {
        // Modes other than 2 and 0 leave the record as it is.
        if (Modo == 2) {
            NUMPER.clear();
            NUMREG.clear();
            NOMMOD.clear();
            SERIE.clear();
            INIF.clear();
            INOMBRE.clear();
            IDIRLOC.clear();
            INOMLOC.clear();
            INOMMUN.clear();
            INOMPRO.clear();
            FECPER = 0;
            INUMLOC = 0;
            ICODPOS = 0;
            // One place is the least that the editor accepts, so a new record starts there and not
            // at 0.
            NUMPUE = 1;
            // An edit abandoned in an earlier opening is not this record's.
            Modificado = false;
        } else if (Modo == 0) {
            // CargarRegCenso looks the record up by the CSDE and NUMPER members, so CSDE has to be
            // set before the call.
            CSDE = gDeclarante().CSDE;
            CargarRegCenso();
            // Listed, then deleted by another copy of the program.
            if (BufferCenso.EsNull()) Comun::LanzarRegistroEliminado();
            const Variant& r = BufferCenso;
            // Two copies of the permit are kept: NUMPER follows the editor, while ORGNUMPER goes
            // on naming the stored row.
            ORGNUMPER = texto(r(1));
            NUMPER = ORGNUMPER;
            NUMPUE = r(2).CInt();
            NUMREG = texto(r(3));
            NOMMOD = texto(r(4));
            SERIE = texto(r(5));
            FECPER = r(6).CLng();
            INIF = texto(r(7));
            INOMBRE = texto(r(8));
            IDIRLOC = texto(r(9));
            INUMLOC = r(10).CLng();
            INOMLOC = texto(r(11));
            INOMMUN = texto(r(12));
            ICODPOS = r(13).CLng();
            INOMPRO = texto(r(14));
            Modificado = false;
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.InicializarDatos\n");
    }
}

void cQVCenso::CargarRegCenso() {
    try {
        BufferCenso = servidor()->ObtenerRegCenso(CSDE, NUMPER.toStdString());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.CargarRegCenso\n");
    }
}

void cQVCenso::EliminarRegCenso(const QString& strNumPer) {
    try {
        servidor()->EliminarRegCenso(gDeclarante().CSDE, strNumPer.toStdString());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.EliminarRegCenso\n");
    }
}

Variant cQVCenso::CensoDuplicado() {
    try {
        // The answer goes straight to the caller and not into BufferCenso, so the record being
        // edited and its buffer stay untouched.
        return servidor()->ObtenerRegCenso(gDeclarante().CSDE, NUMPER.toStdString());
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.CensoDuplicado\n");
    }
}

std::int32_t cQVCenso::NumeroDeRegCenso() {
    try {
        return servidor()->NumeroDeRegCenso(gDeclarante().CSDE);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.NumeroDeRegCenso\n");
    }
}

void cQVCenso::RellenarCensoTeorico() {
    try {
        // Ejercicio and Periodo must be set beforehand. Both buffers are handed over to be filled
        // by the same call, so the incidences belong to the same computation as the census.
        servidor()->ObtenerListaCensoTeorico(gDeclarante().CSDE, Ejercicio, Periodo, BufferIncidencias,
                                             BufferCensoTeorico);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVCenso.RellenarCensoTeorico\n");
    }
}
