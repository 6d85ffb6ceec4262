/*
 * Sets the fonts that the form sections switch between, and runs pending window events between
 * sections.
 */
#include <QCoreApplication>

#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/fuentes.h"
#include "Cliente/impresion/pagina.h"

namespace ImprimirQV {

// Bold is left as it was, so a section must turn it off after its values.
void EstiloEtiquetas(Pagina& pagina) {
    pagina.FontName(Fuentes::kMsSansSerif);
    pagina.FontItalic(true);
    pagina.FontSize(8);
}

void EstiloValores(Pagina& pagina) {
    pagina.FontName(Fuentes::kArial);
    pagina.FontItalic(false);
    pagina.FontBold(true);
}

void DejarCorrerMensajes() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace ImprimirQV
