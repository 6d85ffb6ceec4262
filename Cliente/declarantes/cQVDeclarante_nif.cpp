// The members of the current declarant that the transfer file needs, on
// their own until the declarant's other members join them.

#include "cQVDeclarante.h"

#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cQVDeclarante.h"

std::int32_t cQVDeclarante::NifRepetido(const QString& nif) {
    auto servidor = Comun::CrearObjeto<Comun::_cQVDeclarante>("Veldat.cQVDeclarante");
    servidor->mdbmod(GeneralQV::RutaMdbMod.toStdString());
    return servidor->NifRepetido(nif.toStdString());
}

void cQVDeclarante::InicializaDatos() { Modificado = false; }
