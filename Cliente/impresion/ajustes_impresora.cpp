#include "Cliente/impresion/ajustes_impresora.h"

#include <QPrinter>

namespace AjustesImpresora {

void CopiarOpciones(const QPrinter& de, QPrinter& a) {
    a.setColorMode(de.colorMode());
    a.setDuplex(de.duplex());
    a.setCopyCount(de.copyCount());
    a.setCollateCopies(de.collateCopies());
    a.setPageOrder(de.pageOrder());
    a.setPaperSource(de.paperSource());
    a.setResolution(de.resolution());
}

void CopiarEleccion(const QPrinter& de, QPrinter& a) {
    if (!de.outputFileName().isEmpty()) {
        // Any name: the output format follows a file's name only when it ends in ".pdf".
        a.setOutputFormat(QPrinter::PdfFormat);
        a.setOutputFileName(de.outputFileName());
    } else {
        a.setOutputFileName({});
        // An empty name leaves no printer: PDF output with no file.
        a.setPrinterName(de.printerName());
    }
    a.setPageLayout(de.pageLayout());
    CopiarOpciones(de, a);
}

}  // namespace AjustesImpresora
