/*
 * Derives the tables folder from the program's folder and builds both database paths on it;
 * InicializarTodo must run before those paths are read, and sets RutaTablas first because the
 * other two begin with it.
 */
#include "Cliente/shell/nucleo/inicializar_rutas.h"

#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Comun/error_ejecucion.h"

namespace GeneralQV {

QString CarpetaTablas(const QString& carpetaPrograma) {
    const qsizetype posicion = carpetaPrograma.indexOf(QLatin1String("cliente"), 0, Qt::CaseInsensitive);
    if (posicion < 0) return carpetaPrograma + QStringLiteral("/Tablas/");
    // The parent of the "cliente..." folder: all that comes before its separator.
    if (posicion == 0)
        Comun::LanzarError(Comun::Errores::ArgumentoNoValido, "Llamada a procedimiento o argumento no válidos");
    // In "/opt/Cliente/bin" the match is at 5, so four characters stay and the result is
    // "/opt/Tablas/".
    return carpetaPrograma.left(posicion - 1) + QStringLiteral("/Tablas/");
}

void InicializarTodo() {
    try {
        RutaTablas = CarpetaTablas(CarpetaPrograma());
        RutaMdbMod = RutaTablas + QLatin1StringView(kArchivoMdbMod);
        RutaMdbLec = RutaTablas + QLatin1StringView(kArchivoMdbLec);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.InicializarTodo\n");
    }
}

}  // namespace GeneralQV
