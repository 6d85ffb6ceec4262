/*
 * Turns the chosen printer settings into a place for the copies of a run: a PDF file when the
 * settings name one, otherwise a printer. DestinoElegido asks ProblemaDestino first and raises its
 * text as an error, so it returns no destination already known to be unusable. A printer
 * destination repeats the printer check for each copy, sets up a new QPrinter, replays the
 * recorded page on it and then asks the print queue what became of the job. Failures found here
 * leave through FalloDestino, with a text in the program's language.
 */
#include "Cliente/impresion/destino_impresion.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "Cliente/impresion/ajustes_impresora.h"
#include "Cliente/impresion/archivo_pdf.h"
#include "Cliente/impresion/cola_cups.h"
#include "Cliente/impresion/pagina_grabada.h"
#include "Cliente/impresion/pagina_qt.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace {

// A printer name alone is not enough: settings switched to PDF output may still carry one, so the
// format must be native too.
bool HayImpresora(const QPrinter& ajustes) {
    return ajustes.outputFormat() == QPrinter::NativeFormat && !ajustes.printerName().isEmpty();
}

QString TextoNoImpreso(const QString& impresora) {
    // The printer's name is filled in after the language is picked, so both texts need their own
    // %1.
    return GeneralQV::IDI(QStringLiteral("No se pudo imprimir en la impresora %1"),
                          QStringLiteral("Ezin izan da %1 inprimagailuan inprimatu"))
        .arg(impresora);
}

QString TextoSinImpresora(const QString& impresora) {
    return GeneralQV::IDI(
               QStringLiteral("La impresora %1 ya no está instalada: elija otra en las opciones de impresión"),
               QStringLiteral("%1 inprimagailua ez dago instalatuta jada: aukeratu beste bat inprimatzeko aukeretan"))
        .arg(impresora);
}

QString TextoNoAdmite(const QString& impresora) {
    return GeneralQV::IDI(
               QStringLiteral("La impresora %1 no admite trabajos en este momento: elija otra en las opciones de "
                              "impresión"),
               QStringLiteral("%1 inprimagailuak ez du lanik onartzen une honetan: aukeratu beste bat inprimatzeko "
                              "aukeretan"))
        .arg(impresora);
}

QString TextoRechazado(const QString& impresora) {
    return GeneralQV::IDI(QStringLiteral("La impresora %1 no ha admitido el trabajo de impresión"),
                          QStringLiteral("%1 inprimagailuak ez du inprimatze-lana onartu"))
        .arg(impresora);
}

// Why the printer cannot take a job now; empty when it can.
QString ProblemaImpresora(const QString& impresora) {
    // A printer that is gone is told apart first, so its queue is not asked and the user reads the
    // more exact reason.
    if (QPrinterInfo::printerInfo(impresora).isNull()) return TextoSinImpresora(impresora);
    if (!ColaCups::AceptaTrabajos(impresora)) return TextoNoAdmite(impresora);
    return {};
}

// What the printer set-up chose, on a printer of its own for one job. The
// page keeps the set-up's paper and orientation on this printer's own
// printable area: Qt's set-up keeps the larger margins of a printer chosen
// before, and a fresh printer adds margins of its own.
void CopiarAjustes(const QPrinter& ajustes, QPrinter& trabajo) {
    // The order matters: the printer, orientation and paper decide the printable area, so the
    // minimum margins are read from the new job's layout after all three are set. They are passed
    // in that same layout's units, which keeps the numbers from being read on another scale.
    trabajo.setPrinterName(ajustes.printerName());
    trabajo.setPageOrientation(ajustes.pageLayout().orientation());
    trabajo.setPageSize(ajustes.pageLayout().pageSize());
    trabajo.setPageMargins(trabajo.pageLayout().minimumMargins(), trabajo.pageLayout().units());
    AjustesImpresora::CopiarOpciones(ajustes, trabajo);
}

}  // namespace

void FalloDestino(const QString& texto) { Comun::LanzarError(kErrorDestinoImpresion, texto.toStdString()); }

// Keeps a reference, not a copy: the settings must outlive this destination, and a change made to
// them between two copies shows in the next job.
DestinoImpresora::DestinoImpresora(const QPrinter& ajustes) : ajustes_(ajustes) {}

bool DestinoImpresora::ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) {
    const QString impresora = ajustes_.printerName();
    const QString problema = ProblemaImpresora(impresora);
    if (!problema.isEmpty()) FalloDestino(problema);
    QPrinter trabajo(QPrinter::HighResolution);
    CopiarAjustes(ajustes_, trabajo);
    // Qt gives the job of a printer it does not know to another one.
    if (trabajo.printerName() != impresora) FalloDestino(TextoSinImpresora(impresora));
    trabajo.setDocName(nombre);
    QPainter pintor;
    if (!pintor.begin(&trabajo)) FalloDestino(TextoNoImpreso(impresora));
    try {
        PaginaQt pagina(pintor);
        copia.Reproducir(pagina);
    } catch (...) {
        // A page that breaks off halfway should not be printed: the job is aborted before the
        // painter ends, because ending the painter normally closes the job and hands it over. The
        // error then goes on to the caller unchanged.
        trabajo.abort();
        pintor.end();
        throw;
    }
    // Ending the painter finishes the job, so the printer's state is looked at after it and not
    // before.
    const bool enviada = pintor.end();
    if (!enviada || trabajo.printerState() == QPrinter::Error || trabajo.printerState() == QPrinter::Aborted)
        FalloDestino(TextoNoImpreso(impresora));
    // A job sent without a Qt error may still be refused by the queue. FalloDestino does not
    // return, so SinCola cannot run on into the next case, and a refusal leaves the switch for the
    // error below.
    switch (ColaCups::UltimoTrabajo()) {
        case ColaCups::Respuesta::Admitido: return true;
        case ColaCups::Respuesta::SinCola: FalloDestino(TextoSinImpresora(impresora));
        case ColaCups::Respuesta::Rechazado: break;
    }
    FalloDestino(TextoRechazado(impresora));
}

QPrinter& ImpresoraActual() {
    // Kept to the end of the process: a printer must not be destroyed after
    // the application object is gone.
    static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
    return *impresora;
}

QString ProblemaDestino(const QPrinter& ajustes) {
    const QString ruta = ajustes.outputFileName();
    // A file name wins over a printer, as in DestinoElegido and DescripcionDestino; the three must
    // keep this order, or the user would be shown one destination and print to another.
    if (!ruta.isEmpty()) {
        const QString problema = ProblemaArchivo(ruta);
        return problema.isEmpty() ? QString() : TextoSinImprimirEnArchivo(ruta, problema);
    }
    if (HayImpresora(ajustes)) return ProblemaImpresora(ajustes.printerName());
    return GeneralQV::IDI(
        QStringLiteral("No hay ninguna impresora: elija en las opciones de impresión una impresora o un fichero PDF"),
        QStringLiteral("Ez dago inprimagailurik: aukeratu inprimatzeko aukeretan inprimagailu bat edo PDF fitxategi bat"));
}

std::unique_ptr<DestinoImpresion> DestinoElegido(const QPrinter& ajustes) {
    const QString problema = ProblemaDestino(ajustes);
    if (!problema.isEmpty()) FalloDestino(problema);
    if (!ajustes.outputFileName().isEmpty())
        return std::make_unique<DestinoArchivo>(ajustes.outputFileName());
    // With no file named and no problem found, the settings are known to hold a native printer
    // with a name.
    return std::make_unique<DestinoImpresora>(ajustes);
}

QString DescripcionDestino(const QPrinter& ajustes) {
    using GeneralQV::IDI;
    if (!ajustes.outputFileName().isEmpty())
        return IDI(QStringLiteral("Fichero PDF: "), QStringLiteral("PDF fitxategia: ")) +
               QDir::toNativeSeparators(ajustes.outputFileName());
    // Names the choice without checking it: a printer that has been removed is still shown here,
    // and ProblemaDestino is what reports it.
    if (HayImpresora(ajustes))
        return IDI(QStringLiteral("Impresora: "), QStringLiteral("Inprimagailua: ")) + ajustes.printerName();
    return IDI(QStringLiteral("Ninguna impresora elegida"),
               QStringLiteral("Ez da inprimagailurik aukeratu"));
}
