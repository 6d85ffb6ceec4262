/*
 * Reads and stores the update settings through the data server's object. Each call asks the
 * factory for the object anew and gives it a database path before using it: RutaMdbLec for the
 * address, RutaMdbMod for the start-up setting.
 */
#include "Cliente/shell/version/almacen_actualizacion.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"

namespace {

std::shared_ptr<Comun::_cQVDatosGeneral> DatosGenerales() {
    return Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
}

class AlmacenServidor : public AlmacenActualizacion {
public:
    std::string URLAct() override {
        auto datos = DatosGenerales();
        // The path is taken from the global at each call, so a change of database is followed
        // without making a new store.
        datos->mdblec(GeneralQV::RutaMdbLec.toStdString());
        return datos->URLAct();
    }
    std::int16_t ObtenerActOnline() override {
        auto datos = DatosGenerales();
        datos->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        return datos->ObtenerActOnline();
    }
    void GuardarActOnline(std::int16_t valor) override {
        auto datos = DatosGenerales();
        datos->mdbmod(GeneralQV::RutaMdbMod.toStdString());
        datos->GuardarActOnline(valor);
    }
};

}  // namespace

std::shared_ptr<AlmacenActualizacion> AlmacenActualizacionServidor() { return std::make_shared<AlmacenServidor>(); }
