#include "guardado_completo.h"

#include <QSaveFile>

#include <unistd.h>

namespace GeneralQV {

bool TerminarGuardado(QSaveFile& archivo) {
    return archivo.flush() && archivo.error() == QFileDevice::NoError && ::fsync(archivo.handle()) == 0 &&
           archivo.commit();
}

}  // namespace GeneralQV
