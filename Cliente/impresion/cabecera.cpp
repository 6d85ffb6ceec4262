/*
 * Draws the header shared by forms 073 and 73K: frame and logo, dividing lines, fixed bilingual
 * texts, then the exercise and quarter from the print job. Font settings stay on the page from one
 * call to the next, so each style must be set before the texts that use it.
 */
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/pagina.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cMiscelaneos.h"

namespace ImprimirQV {

namespace {

// The authority's web address as the forms print it.
const QString kDireccionWeb = QStringLiteral("https://www.valdora.example");

// Splits the frame into three columns at 75 and 170. The middle one is cut at height 32, and its
// lower strip at 122, which leaves one cell for the exercise and one for the period.
void LineasCabecera(Pagina& pagina) {
    pagina.FontSize(8);
    pagina.Linea(75, 14, 75, 42);
    pagina.Linea(122, 32, 122, 42);
    pagina.Linea(170, 14, 170, 42);
    pagina.Linea(75, 32, 170, 32);
}

void TextosCabecera(Pagina& pagina, Formulario formulario) {
    // Only form 073 is told apart: both 73K variants, IBAN included, get the same titles and
    // number.
    const bool es073 = formulario == Formulario::F073;
    pagina.FontBold(true);
    pagina.FontSize(7);
    pagina.TextoEn(32, 16, QStringLiteral("Valdorako Foru Aldundia"));
    pagina.TextoEn(32, 19, QStringLiteral("Diputación Foral de Valdora"));
    {
        auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
        // The language is kept in the object, so it is set before each reading; the same call then
        // gives the text for each of the two lines.
        miscelaneos->idioma(1000);
        pagina.TextoEn(12, 31, QString::fromStdString(miscelaneos->HaciendaFiscalidad()));
        miscelaneos->idioma(0);
        pagina.TextoEn(12, 34, QString::fromStdString(miscelaneos->HaciendaFiscalidad()));
    }
    pagina.FontSize(7);
    pagina.TextoCentrado(12, 38, 50, kDireccionWeb);
    pagina.FontSize(9);
    pagina.TextoCentrado(70, 18, 100,
                         es073 ? QStringLiteral("Jokoaren gaineko Tasa")
                               : QStringLiteral("Jokoaren gaineko Zerga helbideratzea"));
    pagina.TextoCentrado(70, 22, 100,
                         es073 ? QStringLiteral("Tasa sobre el Juego")
                               : QStringLiteral("Domiciliación del tributo sobre el juego"));
    pagina.FontSize(8);
    pagina.TextoCentrado(70, 28, 100,
                         es073 ? QStringLiteral("Jolas eta zorizko makinak / Máquinas recreativas y de azar")
                               : QStringLiteral("Makinak edo apartatu automatikoak / Máq. o aparatos automáticos"));
    pagina.FontBold(false);
    pagina.TextoEn(76, 33, QStringLiteral("Ekitaldia / Ejercicio"));
    pagina.TextoEn(123, 33, QStringLiteral("Epealdia / Periodo"));
    pagina.FontBold(true);
    pagina.FontSize(30);
    // Starting at 170 with width 22, the number is centred in the last column, which ends at 192.
    pagina.TextoCentrado(170, 22, 22, es073 ? QStringLiteral("073") : QStringLiteral("73K"));
}

void DatosCabecera(Pagina& pagina) {
    pagina.FontSize(8);
    // Same left edges as the labels, 76 and 123, six units lower, so each value sits under its
    // own.
    pagina.TextoIzquierda(76, 39, QString::number(gImprimir().Ejercicio));
    pagina.TextoIzquierda(123, 39, GeneralQV::DameStringPeriodo(gImprimir().Periodo));
}

}  // namespace

void ImprimirCabecera(Pagina& pagina, Formulario formulario) {
    pagina.Recuadro(10, 14, 192, 42);
    pagina.Imagen(10.5, 14.5, QStringLiteral("Logo"));
    EstiloEtiquetas(pagina);
    LineasCabecera(pagina);
    TextosCabecera(pagina, formulario);
    EstiloValores(pagina);
    DatosCabecera(pagina);
    // Bold is switched off so that it does not carry over into the sections drawn next.
    pagina.FontBold(false);
}

}  // namespace ImprimirQV
