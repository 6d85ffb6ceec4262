#include "cQVTraspaso.h"

#include <filesystem>

#include "../../Comun/copia_completa.h"
#include "../../Comun/ganchos.h"
#include "../conexion/DefinicionTabla.h"
#include "../registro.h"
#include "PasosTraspaso.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVTraspaso);

namespace fs = std::filesystem;

namespace {

constexpr const char* kNombreCopia = "CopTarveqMod.mdb";
constexpr const char* kMensajeCopiaFallida =
    "Se ha producido un error en la copia de seguridad. La aplicación no puede ser utilizada ya que de lo "
    "contrario podría perderse información";

// Copies the user database once: a copy left by an earlier run is kept as
// it is. It is written under a temporary name, so that a run killed midway
// leaves no cut copy to be kept. Anything else in its place (a folder, a path
// that cannot be made) makes the copy fail, and the user is told.
bool HacerCopia(const std::string& origen, const fs::path& copia) {
    std::error_code error;
    if (fs::is_regular_file(copia, error) || Comun::CopiarCompleto(origen, copia, error)) return true;
    Comun::Ganchos::MostrarMensaje(kMensajeCopiaFallida, Comun::Ganchos::EstiloCritico);
    return false;
}

// A copy that cannot be deleted just stays; the next complete run tries again.
// A copy cut short by an earlier run goes too.
void BorrarCopia(const fs::path& copia) {
    std::error_code error;
    for (const fs::path& archivo : {copia, Comun::CopiaEnCurso(copia)})
        if (fs::is_regular_file(archivo, error)) fs::remove(archivo, error);
}

}  // namespace

bool cQVTraspaso::Traspaso() {
    const fs::path copia = fs::path(mdbPath_) / kNombreCopia;
    {
        // Its own connection: the upgrade runs before, and apart from, the
        // thread's operations.
        cQVConexionDAO conexion;
        conexion.InicializaBD(mdbmod_);
        for (const PasoTraspaso& paso : PasosTraspaso()) {
            if (DefinicionTabla::AnchoColumna(conexion, paso.tabla, paso.columna) == paso.ancho) continue;
            if (paso.conCopia && !HacerCopia(mdbmod_, copia)) return true;
            DefinicionTabla::ReconstruirTabla(conexion, paso.tabla, paso.estructura);
        }
    }
    BorrarCopia(copia);
    return false;
}

}  // namespace Veldat
