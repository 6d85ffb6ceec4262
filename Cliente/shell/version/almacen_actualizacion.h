#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Where the update settings come from and go to: the data server, or what a
// test puts in its place.
class AlmacenActualizacion {
public:
    virtual ~AlmacenActualizacion() = default;
    // The update address, from the reference database.
    virtual std::string URLAct() = 0;
    // The start-up check setting, in the user database.
    virtual std::int16_t ObtenerActOnline() = 0;
    virtual void GuardarActOnline(std::int16_t valor) = 0;
};

// Veldat.cQVDatosGeneral on GeneralQV::RutaMdbLec and GeneralQV::RutaMdbMod;
// its errors pass through unchanged.
std::shared_ptr<AlmacenActualizacion> AlmacenActualizacionServidor();
