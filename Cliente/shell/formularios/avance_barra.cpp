#include "avance_barra.h"

#include <QProgressBar>

namespace GeneralQV {

AvanceBarra::AvanceBarra(QProgressBar* barra, std::chrono::milliseconds intervalo)
    : barra_(barra), intervalo_(intervalo), dibujo_(std::chrono::steady_clock::now()) {}

AvanceBarra::~AvanceBarra() { Encender(); }

void AvanceBarra::Encender() {
    if (apagada_ && barra_) barra_->setUpdatesEnabled(true);
    apagada_ = false;
}

void AvanceBarra::Poner(int valor) {
    if (!barra_) return;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - dibujo_ >= intervalo_) {
        // setValue draws the bar at once when it grew visibly.
        Encender();
        dibujo_ = ahora;
    } else if (!apagada_ && barra_->updatesEnabled()) {
        // Until then setValue draws nothing.
        barra_->setUpdatesEnabled(false);
        apagada_ = true;
    }
    barra_->setValue(valor);
}

}  // namespace GeneralQV
