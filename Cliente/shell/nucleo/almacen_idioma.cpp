/*
 * Keeps the language code in the user database through the data server: each read or save asks for
 * a server object anew and hands it RutaMdbMod first, so the path in force at that moment is used.
 */
#include "Cliente/shell/nucleo/almacen_idioma.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"

namespace {

std::shared_ptr<Comun::_cQVDatosGeneral> DatosGenerales() {
    auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
    datos->mdbmod(GeneralQV::RutaMdbMod.toStdString());
    return datos;
}

class AlmacenServidor : public AlmacenIdioma {
public:
    std::string Leer() override { return DatosGenerales()->ObtenerIdioma(); }
    void Guardar(const std::string& codigo) override { DatosGenerales()->ModificarIdioma(codigo); }
};

}  // namespace

std::shared_ptr<AlmacenIdioma> AlmacenIdiomaServidor() { return std::make_shared<AlmacenServidor>(); }
