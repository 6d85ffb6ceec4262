#include "Cliente/shell/nucleo/carpeta_programa.h"

#include "Comun/fabrica.h"

namespace {

QString& CarpetaPuesta() {
    static QString carpeta;
    return carpeta;
}

}  // namespace

namespace GeneralQV {

// The same folder the data server's library is loaded from.
QString CarpetaPrograma() {
    return CarpetaPuesta().isEmpty() ? QString::fromStdString(Comun::CarpetaPrograma()) : CarpetaPuesta();
}

void PonerCarpetaPrograma(const QString& carpeta) { CarpetaPuesta() = carpeta; }

}  // namespace GeneralQV
