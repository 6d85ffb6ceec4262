/*
 * Copies the user database to a backup file and puts a backup back in its place. Both operations
 * ask for a file, refuse it when it is the database itself, do the work and report the outcome in
 * a message. A restore swaps files by renaming and leaves the replaced database beside the new one
 * under the suffix .anterior; a later call to DescartarAnterior deletes it, or RecuperarAnterior
 * brings it back. These two find it through the destination folder and file name, so those must
 * still be the ones the restore used.
 */
#include "cSaveAsRestore.h"

#include "Comun/copia_completa.h"
#include "base_usuario.h"
#include "pantalla.h"
#include "razon_copia.h"

namespace Koberdan {

namespace fs = std::filesystem;

namespace {

// The suffix goes after the whole name, extension included: datos.db becomes datos.db.anterior, in
// the same folder.
fs::path conSufijo(const fs::path& archivo, const char* sufijo) {
    return fs::path(archivo.string() + sufijo);
}

// The replaced database, kept until the program discards or recovers it.
fs::path anteriorDe(const fs::path& base) { return conSufijo(base, ".anterior"); }

// SQLite's rollback journal belongs to its database file and moves with it.
fs::path diario(const fs::path& base) { return conSufijo(base, "-journal"); }

// Compares the files and not the spelling of their paths, so a link or a relative path to the same
// file is recognised. A file that does not exist yet gives false, as a new backup needs.
bool mismoArchivo(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// The restored file gets the access of the database it replaces, not the
// backup's; with none to replace, the owner can at least read and write it.
bool tomarPermisos(const fs::path& restaurada, const fs::path& base, std::error_code& fallo) {
    const fs::file_status actual = fs::status(base, fallo);
    if (fs::exists(actual))
        fs::permissions(restaurada, actual.permissions(), fallo);
    else
        fs::permissions(restaurada, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, fallo);
    // Either call to permissions overwrites what status left in fallo, so a missing base, the case
    // the second branch is for, does not count as a failure.
    return !fallo;
}

}  // namespace

fs::path cSaveAsRestore::baseUsuario() const { return fs::path(rutaDestino_) / archivoDestino_; }

fs::path cSaveAsRestore::carpetaPropuesta(const std::string& porDefecto) const {
    const fs::path recordada = LeerCarpetaRecordada(lugar_);
    std::error_code ec;
    return !recordada.empty() && fs::is_directory(recordada, ec) ? recordada : fs::path(porDefecto);
}

void cSaveAsRestore::avisar(const char* castellano, const char* euskera, const fs::path& archivo,
                            bool error) const {
    pantalla().Mensaje(VentanaPropietaria(parent_),
                       SegunIdioma(idioma_, castellano, euskera).arg(QString::fromStdString(archivo.string())),
                       error);
}

void cSaveAsRestore::avisarFallo(const char* castellano, const char* euskera, const fs::path& archivo,
                                 const fs::path& escrito, const std::error_code& fallo, DestinoCopia destino) const {
    // Both values go in by one call to arg, so a %2 inside the file name is left alone.
    pantalla().Mensaje(VentanaPropietaria(parent_),
                       SegunIdioma(idioma_, castellano, euskera)
                           .arg(QString::fromStdString(archivo.string()),
                                RazonFalloCopia(fallo, idioma_, destino, escrito)),
                       true);
}

bool cSaveAsRestore::CrearBackup() {
    const fs::path origen = fs::path(rutaOrigen_) / archivoOrigen_;
    std::error_code ec;
    if (!fs::is_regular_file(origen, ec)) {
        avisar("No se encuentra el archivo %1.", "Ez da %1 fitxategia aurkitzen.", origen, true);
        return false;
    }
    // The default backups folder may not exist yet on a fresh installation.
    const fs::path carpeta = carpetaPropuesta(rutaDestino_);
    fs::create_directories(carpeta, ec);
    const QString elegido = pantalla().GuardarComo(
        {VentanaPropietaria(parent_), SegunIdioma(idioma_, "Crear copia de seguridad", "Segurtasun kopia sortu"),
         QString::fromStdString((carpeta / archivoDestino_).string()), FiltroQt(filtro_)});
    if (elegido.isEmpty()) return false;
    const fs::path destino = elegido.toStdString();
    if (mismoArchivo(origen, destino)) {
        avisar("La copia no puede guardarse sobre el propio archivo %1.",
               "Kopia ezin da %1 fitxategiaren gainean gorde.", origen, true);
        return false;
    }
    if (!Comun::CopiarCompleto(origen, destino, ec)) {
        avisarFallo("No se ha podido crear la copia de seguridad %1: %2.", "Ezin izan da %1 segurtasun kopia sortu: %2.",
                    destino, destino, ec, DestinoCopia::Elegido);
        return false;
    }
    // Remembered only after a copy that worked, so a failed attempt does not change the next
    // proposal.
    RecordarCarpeta(lugar_, destino.parent_path().string());
    avisar("Se ha creado la copia de seguridad %1.", "%1 segurtasun kopia sortu da.", destino, false);
    return true;
}

bool cSaveAsRestore::CrearRestore() {
    const fs::path base = baseUsuario();
    const QString elegido = pantalla().Abrir(
        {VentanaPropietaria(parent_),
         SegunIdioma(idioma_, "Restaurar copia de seguridad", "Segurtasun kopia leheneratu"),
         QString::fromStdString((carpetaPropuesta(rutaOrigen_) / archivoOrigen_).string()), FiltroQt(filtro_)});
    if (elegido.isEmpty()) return false;
    const fs::path copia = elegido.toStdString();
    if (mismoArchivo(copia, base)) {
        avisar("El archivo %1 es la base de datos en uso; no se ha cambiado nada.",
               "%1 fitxategia erabiltzen ari den datu-basea da; ez da ezer aldatu.", copia, true);
        return false;
    }
    if (!EsBaseDeUsuario(copia.string())) {
        avisar("El archivo %1 no es una copia de seguridad válida de este programa; no se ha cambiado nada.",
               "%1 fitxategia ez da programa honen segurtasun kopia zuzena; ez da ezer aldatu.", copia, true);
        return false;
    }
    // The new file is made complete beside the database before anything is
    // replaced; the replaced database is kept until the program lets it go.
    const fs::path nueva = conSufijo(base, ".restaurada");
    const fs::path anterior = anteriorDe(base);
    // fallo keeps the reason that the user is told; ec takes the errors that are not reported, so
    // that cleaning up cannot overwrite it.
    std::error_code fallo;
    std::error_code ec;
    bool guardada = false;
    const bool copiada = Comun::CopiarCompleto(copia, nueva, fallo);
    bool hecho = copiada && tomarPermisos(nueva, base, fallo);
    if (hecho && fs::exists(base, ec)) {
        // A journal left from an earlier kept database would otherwise be paired with the one
        // about to take that name.
        fs::remove(diario(anterior), ec);
        fs::rename(base, anterior, fallo);
        guardada = hecho = !fallo;
        // The journal must leave too: SQLite would take one lying beside the restored file as its
        // own and could roll its pages back into it.
        if (hecho && fs::exists(diario(base), ec)) {
            fs::rename(diario(base), diario(anterior), fallo);
            hecho = !fallo;
        }
    }
    if (hecho) {
        // Both names are in one folder, so this is a rename and not a copy; the database appears
        // complete under its name.
        fs::rename(nueva, base, fallo);
        hecho = !fallo;
    }
    if (!hecho && guardada) RecuperarAnterior();
    if (!hecho) {
        // Only what this restore made: whatever stood in its way stays.
        if (copiada) fs::remove(nueva, ec);
        avisarFallo("No se ha podido restaurar la copia %1: %2. No se ha cambiado nada.",
                    "Ezin izan da %1 kopia leheneratu: %2. Ez da ezer aldatu.", copia, nueva, fallo,
                    DestinoCopia::DelPrograma);
        return false;
    }
    avisar("Se ha restaurado la copia de seguridad %1.", "%1 segurtasun kopia leheneratu da.", copia, false);
    return true;
}

void cSaveAsRestore::DescartarAnterior() {
    std::error_code ec;
    // Removing a file that is not there is no error, so this may be called with nothing kept.
    fs::remove(anteriorDe(baseUsuario()), ec);
    fs::remove(diario(anteriorDe(baseUsuario())), ec);
}

bool cSaveAsRestore::RecuperarAnterior() {
    const fs::path base = baseUsuario();
    const fs::path anterior = anteriorDe(base);
    std::error_code ec;
    // With nothing kept, the current database and its journal stay untouched; a second call after
    // a successful one ends here too.
    if (!fs::is_regular_file(anterior, ec)) return false;
    fs::remove(diario(base), ec);
    fs::rename(anterior, base, ec);
    if (ec) return false;
    if (fs::exists(diario(anterior), ec)) fs::rename(diario(anterior), diario(base), ec);
    return true;
}

}  // namespace Koberdan
