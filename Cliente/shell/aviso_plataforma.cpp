#include "Cliente/shell/aviso_plataforma.h"

namespace {

GeneralQV::FuncionAviso& AvisoPuesto() {
    static GeneralQV::FuncionAviso aviso;
    return aviso;
}

}  // namespace

namespace GeneralQV {

void AvisoPlataforma(QWidget* padre, const QString& texto, const QString& titulo, QMessageBox::Icon icono) {
    if (AvisoPuesto()) {
        AvisoPuesto()(padre, texto, titulo, icono);
        return;
    }
    QMessageBox caja(icono, titulo, texto, QMessageBox::Ok, padre);
    // Texts may carry what came from outside: never read them as markup.
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void PonerAvisoPlataforma(FuncionAviso aviso) { AvisoPuesto() = std::move(aviso); }

}  // namespace GeneralQV
