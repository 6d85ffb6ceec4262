/*
 * Gives the program's folder: the one put by PonerCarpetaPrograma or, while that is empty, the
 * folder of the executable, so putting an empty text brings the default back.
 */
#include "Cliente/shell/carpeta_programa.h"

#include <QCoreApplication>

namespace {

QString& CarpetaPuesta() {
    static QString carpeta;
    return carpeta;
}

}  // namespace

namespace GeneralQV {

QString CarpetaPrograma() {
    return CarpetaPuesta().isEmpty() ? QCoreApplication::applicationDirPath() : CarpetaPuesta();
}

void PonerCarpetaPrograma(const QString& carpeta) { CarpetaPuesta() = carpeta; }

}  // namespace GeneralQV
