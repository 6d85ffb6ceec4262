#pragma once

#include <memory>
#include <string>

// Where the language code is kept between runs: the user database through
// the data server, or what a test puts in its place.
class AlmacenIdioma {
public:
    virtual ~AlmacenIdioma() = default;
    virtual std::string Leer() = 0;
    virtual void Guardar(const std::string& codigo) = 0;
};

// The user database at GeneralQV::RutaMdbMod, through Veldat.cQVDatosGeneral.
std::shared_ptr<AlmacenIdioma> AlmacenIdiomaServidor();
