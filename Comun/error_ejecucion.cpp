/*
 * Builds and throws the run-time error, and turns whatever exception is in flight into one.
 * ErrorActual sorts that exception by type, and RelanzarConEtiqueta works on the copy it returns.
 */
#include "error_ejecucion.h"

#include <new>

namespace Comun {

ErrorEjecucion::ErrorEjecucion(int numero, std::string descripcion, std::string origen,
                               std::string archivoAyuda, int contextoAyuda)
    : Number(numero),
      Source(std::move(origen)),
      Description(std::move(descripcion)),
      HelpFile(std::move(archivoAyuda)),
      HelpContext(contextoAyuda) {}

// The pointer lasts only as long as this object and an unchanged Description.
const char* ErrorEjecucion::what() const noexcept { return Description.c_str(); }

void LanzarError(int numero, std::string descripcion, std::string origen, std::string detalle) {
    ErrorEjecucion error(numero, std::move(descripcion), std::move(origen));
    error.Detalle = std::move(detalle);
    throw error;
}

void LanzarRegistroEliminado() { LanzarError(Errores::RegistroEliminado, "Registro eliminado."); }

ErrorEjecucion ErrorActual() {
    try {
        // With no exception being handled, this rethrow ends the program. ErrorEjecucion and
        // bad_alloc are caught before std::exception, their base, which would otherwise take them
        // and lose their numbers.
        throw;
    } catch (const ErrorEjecucion& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return ErrorEjecucion(Errores::SinMemoria, "Memoria insuficiente");
    } catch (const std::exception& e) {
        return ErrorEjecucion(Errores::ErrorInterno, e.what());
    } catch (...) {
        return ErrorEjecucion(Errores::ErrorInterno, "Error interno");
    }
}

void RelanzarConEtiqueta(std::string_view etiqueta) {
    ErrorEjecucion e = ErrorActual();
    e.Description.insert(0, etiqueta);
    throw e;
}

}  // namespace Comun
