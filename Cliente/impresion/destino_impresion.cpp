#include "Cliente/impresion/destino_impresion.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>

#include "Cliente/impresion/archivo_pdf.h"
#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/impresion/pagina_qt.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace {

bool HayImpresora(const QPrinter& ajustes) {
    return ajustes.outputFormat() == QPrinter::NativeFormat && !ajustes.printerName().isEmpty();
}

[[noreturn]] void FalloImpresora(const QString& impresora) {
    Comun::LanzarError(kErrorDestinoImpresion, GeneralQV::IDI(QStringLiteral("No se pudo imprimir en la impresora %1"),
                                                       QStringLiteral("Ezin izan da %1 inprimagailuan inprimatu"))
                                            .arg(impresora)
                                            .toStdString());
}

// What the printer set-up chose, on a printer of its own for one job.
void CopiarAjustes(const QPrinter& ajustes, QPrinter& trabajo) {
    trabajo.setPrinterName(ajustes.printerName());
    trabajo.setPageLayout(ajustes.pageLayout());
    trabajo.setColorMode(ajustes.colorMode());
    trabajo.setDuplex(ajustes.duplex());
    trabajo.setFullPage(ajustes.fullPage());
    trabajo.setCopyCount(ajustes.copyCount());
    trabajo.setCollateCopies(ajustes.collateCopies());
    trabajo.setPageOrder(ajustes.pageOrder());
    trabajo.setPaperSource(ajustes.paperSource());
    trabajo.setResolution(ajustes.resolution());
}

}  // namespace

DestinoImpresora::DestinoImpresora(const QPrinter& ajustes) : ajustes_(ajustes) {}

bool DestinoImpresora::ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) {
    QPrinter trabajo(QPrinter::HighResolution);
    CopiarAjustes(ajustes_, trabajo);
    trabajo.setDocName(nombre);
    QPainter pintor;
    if (!pintor.begin(&trabajo)) FalloImpresora(ajustes_.printerName());
    try {
        PaginaQt pagina(pintor);
        copia.Reproducir(pagina);
    } catch (...) {
        trabajo.abort();
        pintor.end();
        throw;
    }
    const bool enviada = pintor.end();
    if (!enviada || trabajo.printerState() == QPrinter::Error || trabajo.printerState() == QPrinter::Aborted)
        FalloImpresora(ajustes_.printerName());
    return true;
}

QPrinter& ImpresoraActual() {
    // Kept to the end of the process: a printer must not be destroyed after
    // the application object is gone.
    static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
    return *impresora;
}

QString ProblemaDestino(const QPrinter& ajustes) {
    const QString ruta = ajustes.outputFileName();
    if (!ruta.isEmpty()) {
        const QString problema = ProblemaArchivo(ruta);
        return problema.isEmpty() ? QString() : TextoSinImprimirEnArchivo(ruta, problema);
    }
    if (HayImpresora(ajustes)) return {};
    return GeneralQV::IDI(
        QStringLiteral("No hay ninguna impresora: elija en las opciones de impresión una impresora o un fichero PDF"),
        QStringLiteral("Ez dago inprimagailurik: aukeratu inprimatzeko aukeretan inprimagailu bat edo PDF fitxategi bat"));
}

std::unique_ptr<DestinoImpresion> DestinoElegido(const QPrinter& ajustes) {
    const QString problema = ProblemaDestino(ajustes);
    if (!problema.isEmpty()) Comun::LanzarError(kErrorDestinoImpresion, problema.toStdString());
    if (!ajustes.outputFileName().isEmpty())
        return std::make_unique<DestinoArchivo>(ajustes.outputFileName());
    return std::make_unique<DestinoImpresora>(ajustes);
}

QString DescripcionDestino(const QPrinter& ajustes) {
    using GeneralQV::IDI;
    if (!ajustes.outputFileName().isEmpty())
        return IDI(QStringLiteral("Fichero PDF: "), QStringLiteral("PDF fitxategia: ")) +
               QDir::toNativeSeparators(ajustes.outputFileName());
    if (HayImpresora(ajustes))
        return IDI(QStringLiteral("Impresora: "), QStringLiteral("Inprimagailua: ")) + ajustes.printerName();
    return IDI(QStringLiteral("Ninguna impresora elegida"),
               QStringLiteral("Ez da inprimagailurik aukeratu"));
}
