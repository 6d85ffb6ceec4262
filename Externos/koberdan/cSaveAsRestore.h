/*
 * Declares the object that backs up and restores the user database, driven by properties that the
 * caller sets before an operation. Origin and destination swap roles: for a backup the origin is
 * the database, while for a restore, and for the two calls that follow it, the destination is. The
 * BD setters together name the column where the last backup folder is remembered.
 */
#pragma once

#include <filesystem>

#include "Comun/interfaces/_cSaveAsRestore.h"
#include "carpeta_recordada.h"
#include "razon_copia.h"

namespace Koberdan {

class cSaveAsRestore : public Comun::_cSaveAsRestore {
public:
    void ArchivoOrigen(const std::string& valor) override { archivoOrigen_ = valor; }
    void ArchivoDestino(const std::string& valor) override { archivoDestino_ = valor; }
    void RutaOrigen(const std::string& valor) override { rutaOrigen_ = valor; }
    void RutaDestino(const std::string& valor) override { rutaDestino_ = valor; }
    void Filtro(const std::string& valor) override { filtro_ = valor; }
    void BDLectura(const std::string& valor) override { lugar_.base = valor; }
    void BDTabla(const std::string& valor) override { lugar_.tabla = valor; }
    void BDCampo(const std::string& valor) override { lugar_.campo = valor; }
    void idioma(const std::int16_t& valor) override { idioma_ = valor; }
    void Parent(const std::int32_t& ventana) override { parent_ = ventana; }

    bool CrearBackup() override;
    bool CrearRestore() override;
    void DescartarAnterior() override;
    bool RecuperarAnterior() override;

private:
    // The folder of the last backup when it still exists, else `porDefecto`.
    std::filesystem::path carpetaPropuesta(const std::string& porDefecto) const;
    // Built from the destination folder and file name, so it names the database only while they
    // are set for a restore.
    std::filesystem::path baseUsuario() const;
    void avisar(const char* castellano, const char* euskera, const std::filesystem::path& archivo,
                bool error) const;
    // An error message whose %1 is the file and %2 why the copy into `escrito`
    // failed and what to do.
    void avisarFallo(const char* castellano, const char* euskera, const std::filesystem::path& archivo,
                     const std::filesystem::path& escrito, const std::error_code& fallo, DestinoCopia destino) const;

    // The pair that does not name the database only feeds the proposal in the dialog; the file
    // used is the one the user picks.
    std::string archivoOrigen_, archivoDestino_, rutaOrigen_, rutaDestino_, filtro_;
    LugarRecordado lugar_;
    std::int16_t idioma_ = 0;
    std::int32_t parent_ = 0;
};

}  // namespace Koberdan
