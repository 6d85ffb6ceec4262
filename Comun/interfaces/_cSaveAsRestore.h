#pragma once

#include <cstdint>
#include <string>

#include "../objeto.h"

namespace Comun {

// Backup and restore of the user database by whole-file copy, with a file dialog.
class _cSaveAsRestore : public IObjeto {
public:
    // File names, and folders with their trailing separator.
    virtual void ArchivoOrigen(const std::string& valor) = 0;
    virtual void ArchivoDestino(const std::string& valor) = 0;
    virtual void RutaOrigen(const std::string& valor) = 0;
    virtual void RutaDestino(const std::string& valor) = 0;
    // A file-dialog filter, "description|patterns" pairs separated by "|".
    virtual void Filtro(const std::string& valor) = 0;
    // Where the folder of the last backup is remembered: a database, a table
    // and a text column of its one row.
    virtual void BDLectura(const std::string& valor) = 0;
    virtual void BDTabla(const std::string& valor) = 0;
    virtual void BDCampo(const std::string& valor) = 0;
    virtual void idioma(const std::int16_t& valor) = 0;
    virtual void Parent(const std::int32_t& ventana) = 0;

    // Copies RutaOrigen + ArchivoOrigen to a file the user chooses (proposed
    // RutaDestino + ArchivoDestino). True when the copy was made.
    virtual bool CrearBackup() = 0;
    // Replaces RutaDestino + ArchivoDestino by a copy the user chooses, only
    // when that copy is a sound user database of this program. The replaced
    // file is kept beside it, named as it with ".anterior" appended, until
    // the program discards or recovers it. True when the file was replaced.
    virtual bool CrearRestore() = 0;
    // After the restored database was upgraded and loaded: removes the kept file.
    virtual void DescartarAnterior() = 0;
    // When the restored database cannot be used: puts the kept file back.
    // True when it was put back.
    virtual bool RecuperarAnterior() = 0;
};

}  // namespace Comun
