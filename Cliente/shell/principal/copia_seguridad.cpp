/*
 * Backs up and restores the user database through one Koberdan object, which Copiador sets up for
 * either direction. A backup is a single call on it. A restore goes on to upgrade the database,
 * load its settings and refresh the caller's window, and it keeps the same object to the end,
 * because that object either brings the previous database back or discards it.
 */
#include "Cliente/shell/principal/copia_seguridad.h"

#include <exception>

#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/inicializar_rutas.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cSaveAsRestore.h"

namespace GeneralQV {

namespace {

const char* const kCopia = "RIZIVIRI_bak.mdb";
// Passed exactly so: Koberdan reads it as "description|patterns".
const char* const kFiltro = "archivos mdb (*.mdb;*.mdb)|*.mdb;mdb";

QString CarpetaCopias() { return CarpetaPrograma() + QStringLiteral("/backups/"); }

std::shared_ptr<Comun::_cSaveAsRestore> Copiador(bool restaurar, std::int32_t ventana) {
    const std::string backups = CarpetaCopias().toStdString();
    const std::string tablas = RutaTablas.toStdString();
    auto copiador = Comun::CrearObjeto<Comun::_cSaveAsRestore>("SvrKoberdan.cSaveAsRestore");
    // The direction swaps names and folders together: a backup goes from kArchivoMdbMod in
    // RutaTablas to kCopia in the backups folder, a restore the other way round.
    copiador->ArchivoOrigen(restaurar ? kCopia : kArchivoMdbMod);
    copiador->ArchivoDestino(restaurar ? kArchivoMdbMod : kCopia);
    copiador->RutaDestino(restaurar ? tablas : backups);
    copiador->RutaOrigen(restaurar ? backups : tablas);
    copiador->Filtro(kFiltro);
    copiador->idioma(IdiomaOffset);
    copiador->Parent(ventana);
    copiador->BDLectura(RutaMdbLec.toStdString());
    copiador->BDTabla("T00_GENERAL");
    copiador->BDCampo("T00_BACKUP_TVC");
    return copiador;
}

}  // namespace

QString CopiaPropuesta() { return CarpetaCopias() + QLatin1String(kCopia); }

void CrearCopiaSeguridad(std::int32_t ventana) { Copiador(false, ventana)->CrearBackup(); }

void RestaurarCopiaSeguridad(std::int32_t ventana, const std::function<void()>& refrescar) {
    auto copiador = Copiador(true, ventana);
    // False ends the restore before anything is upgraded, reloaded or discarded.
    if (!copiador->CrearRestore()) return;
    try {
        Traspaso();
        InicializarGeneral();
        refrescar();
    } catch (...) {
        // The restored file cannot be used: the user's database comes back,
        // with its settings, and the error is reported.
        const std::exception_ptr error = std::current_exception();
        try {
            // Settings and captions are loaded again only when the previous file did come back,
            // since the failed attempt may already have loaded those of the restored one.
            if (copiador->RecuperarAnterior()) {
                InicializarGeneral();
                refrescar();
            }
        } catch (...) {
            // The first error is the one to report.
        }
        std::rethrow_exception(error);
    }
    // Reached only when all three steps succeeded; until then the previous database is needed for
    // going back.
    copiador->DescartarAnterior();
}

}  // namespace GeneralQV
