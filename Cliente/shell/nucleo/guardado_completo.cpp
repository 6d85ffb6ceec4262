/*
 * Finishes a written file by emptying Qt's buffer first and syncing afterwards, since fsync covers
 * only the bytes already handed to the system.
 */
#include "guardado_completo.h"

#include <QSaveFile>

#include <unistd.h>

namespace GeneralQV {

namespace {

bool EnDisco(QFileDevice& archivo) {
    return archivo.flush() && archivo.error() == QFileDevice::NoError && ::fsync(archivo.handle()) == 0;
}

}  // namespace

bool TerminarGuardado(QSaveFile& archivo) { return EnDisco(archivo) && archivo.commit(); }

bool TerminarEscritura(QFile& archivo) {
    if (!archivo.isOpen()) return archivo.error() == QFileDevice::NoError;
    // Has to come before close, because fsync needs the open handle.
    const bool enDisco = EnDisco(archivo);
    archivo.close();
    return enDisco && archivo.error() == QFileDevice::NoError;
}

}  // namespace GeneralQV
