#include "ganchos_qt.h"

#include <QApplication>
#include <QMessageBox>

#include "Comun/ganchos.h"

namespace GeneralQV {

void InstalarGanchosServidor() {
    Comun::Ganchos::InstalarPuntero([](int valor) {
        // One override at most: the pointer is a state, not a stack.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (valor == Comun::Ganchos::PunteroEspera) QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    Comun::Ganchos::InstalarMensaje([](const std::string& texto, int estilo) {
        QMessageBox caja(estilo == Comun::Ganchos::EstiloCritico ? QMessageBox::Critical : QMessageBox::Information,
                         QString(), QString::fromStdString(texto), QMessageBox::Ok);
        caja.exec();
    });
}

}  // namespace GeneralQV
