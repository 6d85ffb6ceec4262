#include "Cliente/shell/nucleo/espera.h"

#include <QEventLoop>
#include <QTimer>

namespace {

std::function<void(int)>& EsperaPuesta() {
    static std::function<void(int)> espera;
    return espera;
}

// A timer runs on the monotonic clock, so a change of the time of day
// neither shortens nor stretches the wait.
void EsperaReal(int milisegundos) {
    QEventLoop bucle;
    QTimer::singleShot(milisegundos, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

namespace GeneralQV {

void EsperarProcesandoMensajes(int milisegundos) {
    if (EsperaPuesta())
        EsperaPuesta()(milisegundos);
    else
        EsperaReal(milisegundos);
}

void PonerEspera(std::function<void(int)> espera) { EsperaPuesta() = std::move(espera); }

}  // namespace GeneralQV
