#include "ganchos_qt.h"

#include <QApplication>
#include <QMessageBox>

#include "Comun/fabrica.h"
#include "Comun/ganchos.h"

namespace GeneralQV {

namespace {

// With no application there is no screen to show anything on, and Qt aborts
// the program at the first cursor or window made.
bool HayAplicacion() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

GanchosServidor::GanchosServidor() {
    Comun::Ganchos::InstalarPuntero([](int valor) {
        if (!HayAplicacion()) return;
        // One override at most: the pointer is a state, not a stack.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (valor == Comun::Ganchos::PunteroEspera) QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    Comun::Ganchos::InstalarMensaje([](const std::string& texto, int estilo) {
        if (!HayAplicacion()) return;
        QMessageBox caja(estilo == Comun::Ganchos::EstiloCritico ? QMessageBox::Critical : QMessageBox::Information,
                         QString(), QString::fromStdString(texto), QMessageBox::Ok);
        caja.exec();
    });
}

GanchosServidor::~GanchosServidor() {
    Comun::LiberarHilo();
    Comun::Ganchos::InstalarPuntero({});
    Comun::Ganchos::InstalarMensaje({});
}

}  // namespace GeneralQV
