#include "Cliente/impresion/destino_impresion.h"

#include <QPrinter>

#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/impresion/pagina_qt.h"
#include "Comun/error_ejecucion.h"

namespace {

constexpr int kErrorImpresora = 482;

[[noreturn]] void FalloImpresora(const QPrinter& impresora) {
    const QString destino =
        impresora.outputFileName().isEmpty() ? impresora.printerName() : impresora.outputFileName();
    if (destino.isEmpty())
        Comun::LanzarError(kErrorImpresora,
                           "No hay ninguna impresora: elija en las opciones de impresión una impresora o un archivo PDF");
    Comun::LanzarError(kErrorImpresora, "No se pudo imprimir en " + destino.toStdString());
}

}  // namespace

DestinoImpresora::DestinoImpresora(QPrinter& impresora)
    : impresora_(impresora), aArchivo_(!impresora.outputFileName().isEmpty()) {}

DestinoImpresora::~DestinoImpresora() {
    // A run left by an error keeps the copies already whole.
    if (pintor_.isActive()) pintor_.end();
}

void DestinoImpresora::ImprimirCopia(const PaginaGrabada& copia) {
    if (pintor_.isActive()) {
        if (!impresora_.newPage()) FalloImpresora(impresora_);
    } else if (!pintor_.begin(&impresora_)) {
        FalloImpresora(impresora_);
    }
    try {
        PaginaQt pagina(pintor_);
        copia.Reproducir(pagina);
    } catch (...) {
        impresora_.abort();
        pintor_.end();
        throw;
    }
    if (!aArchivo_ && !pintor_.end()) FalloImpresora(impresora_);
}

void DestinoImpresora::Terminar() {
    if (pintor_.isActive() && !pintor_.end()) FalloImpresora(impresora_);
}

QPrinter& ImpresoraActual() {
    // Kept to the end of the process: a printer must not be destroyed after
    // the application object is gone.
    static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
    return *impresora;
}
