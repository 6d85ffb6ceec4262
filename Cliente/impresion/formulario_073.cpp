// The sections of form 073, each drawn in the same steps: waiting messages
// run, frame boxes and side picture, rules and labels in the label style,
// values in the value style, bold off.

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/formatos_impresos.h"
#include "Cliente/impresion/fuentes.h"
#include "Cliente/impresion/pagina.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "Cliente/shell/nucleo/importes.h"

namespace ImprimirQV {

using namespace FormatosImpresos;

namespace {

// How far each two-line label is raised, so that the descenders of its lower
// line keep off the rule below: its rows are 7 mm high in the machine
// section and 8 mm in the liquidation.
constexpr double kSubidaMaquina = 0.3;
constexpr double kSubidaLiquidacion = 0.5;

// Draws the rules inside the box that ImprimirDeclarante frames from (10, 45) to (192, 68). The
// rule at x = 19 sets the picture strip apart, and those at y = 53 and y = 60 make three rows. The
// vertical rules differ from row to row because the rows hold different fields: the first has
// three cells, the second five and the third three.
void LineasDeclarante(Pagina& p) {
    p.Linea(19, 45, 19, 68);
    p.Linea(46, 45, 46, 53);
    p.Linea(150, 45, 150, 53);
    p.Linea(19, 53, 192, 53);
    p.Linea(100, 53, 100, 60);
    p.Linea(120, 53, 120, 60);
    p.Linea(140, 53, 140, 60);
    p.Linea(160, 53, 160, 60);
    p.Linea(19, 60, 192, 60);
    p.Linea(100, 60, 100, 68);
    p.Linea(140, 60, 140, 68);
}

void TextosDeclarante(Pagina& p) {
    // A little smaller than its neighbours: at 8 points it reaches the rule
    // at the end of its cell.
    p.FontSize(7.5);
    p.TextoIzquierda(21, 46, QStringLiteral("IFZ/NA / N.I.F/D.N.I."));
    // Back to 8 points for the other labels and also for the values: EstiloValores keeps the size
    // it finds, so a size left at 7.5 would carry over to them.
    p.FontSize(8);
    p.TextoIzquierda(47, 46, QStringLiteral("Izen-abizenak edo Enpresaren izena / Apellidos y Nombre o Razón Social"));
    p.TextoIzquierda(151, 46, QStringLiteral("Operatzile zk. / Nº Emp. Oper."));
    p.TextoIzquierda(21, 54, QStringLiteral("Helbidea / Domicilio"));
    p.TextoIzquierda(101, 54, QStringLiteral("Zk./Nº"));
    p.TextoIzquierda(121, 54, QStringLiteral("Oina/Piso"));
    p.TextoIzquierda(141, 54, QStringLiteral("Aldea/Mano"));
    p.TextoIzquierda(161, 54, QStringLiteral("Telefonoa/Teléfono"));
    p.TextoIzquierda(21, 61, QStringLiteral("Udalerria / Municipio"));
    p.TextoIzquierda(101, 61, QStringLiteral("Probintzia / Provincia"));
    p.TextoIzquierda(141, 61, QStringLiteral("Posta kodea / Cód. Postal"));
}

// The rule at x = 30 closes the picture strip and the one at x = 140 parts the labels from the
// data column.
void LineasMaquina(Pagina& p) {
    p.Linea(30, 71, 30, 113);
    p.Linea(140, 71, 140, 113);
    // Five rules cut the box from 71 to 113 into six rows of 7 mm: one for the machine type and
    // five for the values of DatosMaquina.
    for (double y : {78, 85, 92, 99, 106}) p.Linea(30, y, 192, y);
}

void TextosMaquina(Pagina& p) {
    p.TextoIzquierda(31, 74, QStringLiteral("Makina mota / Tipo máquina"));
    p.TextoIzquierda(90, 74, QStringLiteral("B"));
    // The two small boxes, here and after the C, are 3 mm wide; DatosMaquina puts its X in one of
    // them, so moving a box means moving the mark too.
    p.Recuadro(93, 73, 96, 76);
    p.TextoIzquierda(105, 74, QStringLiteral("C"));
    p.Recuadro(108, 73, 111, 76);
    // Centred in a width of 52 from x = 141, the same start and width that DatosMaquina uses, so
    // the heading stands over the values.
    p.TextoCentrado(141, 73, 52, QStringLiteral("Datuak / Datos"));
    // Basque goes on the upper line and Spanish 3 mm below it. With the raise, this row's lines
    // stand at 79.7 and 82.7, above the rule at 85.
    p.TextoIzquierda(31, 80 - kSubidaMaquina, QStringLiteral("Ustiatzeko baimenaren zenbakia"));
    p.TextoIzquierda(31, 83 - kSubidaMaquina, QStringLiteral("Número de permiso de explotación"));
    p.TextoIzquierda(31, 87 - kSubidaMaquina, QStringLiteral("Modeloaren erregistro zenbakia"));
    p.TextoIzquierda(31, 90 - kSubidaMaquina, QStringLiteral("Número del registro del modelo"));
    p.TextoIzquierda(31, 94 - kSubidaMaquina, QStringLiteral("Modeloaren izena"));
    p.TextoIzquierda(31, 97 - kSubidaMaquina, QStringLiteral("Nombre del modelo"));
    p.TextoIzquierda(31, 101 - kSubidaMaquina, QStringLiteral("Makinaren zenbakia eta seriea"));
    p.TextoIzquierda(31, 104 - kSubidaMaquina, QStringLiteral("Número y serie de la máquina"));
    p.TextoIzquierda(31, 108 - kSubidaMaquina, QStringLiteral("Ustiatzeko baimenaren data"));
    p.TextoIzquierda(31, 111 - kSubidaMaquina, QStringLiteral("Fecha de permiso de explotación"));
}

void DatosMaquina(Pagina& p) {
    const cQVImprimir& imprimir = gImprimir();
    p.FontBold(true);
    // The type is read from the first letter of the permit number: "B" puts the X at 94, inside
    // the box from 93 to 96, and anything else puts it at 109, inside the box from 108 to 111. The
    // test is case-sensitive, and an empty number also marks C.
    p.TextoIzquierda(imprimir.NUMPER.startsWith(QLatin1Char('B')) ? 94 : 109, 74, QStringLiteral("X"));
    // The values go down in steps of 7, matching the rows: each stands 3 mm under its upper rule,
    // as 81 under 78 and 109 under 106.
    p.TextoCentrado(141, 81, 52, imprimir.NUMPER);
    p.TextoCentrado(141, 88, 52, imprimir.NUMREG);
    p.TextoCentrado(141, 95, 52, imprimir.NOMMOD);
    p.TextoCentrado(141, 102, 52, imprimir.SERIE);
    p.TextoCentrado(141, 109, 52, gFecha().LongToString(imprimir.FECPER));
}

// Three rows of 8 mm. The first has no vertical rule between the holder's number and name, which
// share one open cell; they are told apart by where their texts start, at 31 and 78. The rule at x
// = 100 runs through the two lower rows, bounding the street number in one and the postcode in the
// other.
void LineasLugar(Pagina& p) {
    p.Linea(30, 116, 30, 140);
    p.Linea(100, 124, 100, 132);
    p.Linea(100, 132, 100, 140);
    p.Linea(113, 124, 113, 132);
    p.Linea(140, 132, 140, 140);
    p.Linea(30, 124, 192, 124);
    p.Linea(30, 132, 192, 132);
}

void TextosLugar(Pagina& p) {
    p.TextoIzquierda(31, 117, QStringLiteral("Titularraren IFZ / NIF del titular"));
    p.TextoIzquierda(78, 117, QStringLiteral("Lokalaren titularra / Nombre del titular del local"));
    p.TextoIzquierda(31, 125, QStringLiteral("Lokalaren helbidea / Dirección del local"));
    p.TextoIzquierda(101, 125, QStringLiteral("Zk. / Nº"));
    p.TextoIzquierda(114, 125, QStringLiteral("Lokalaren Izena / Nombre del local"));
    p.TextoIzquierda(31, 133, QStringLiteral("Udalerria / Municipio"));
    p.TextoIzquierda(101, 133, QStringLiteral("Posta kodea / Cód. postal"));
    p.TextoIzquierda(141, 133, QStringLiteral("Probintzia / Provincia"));
}

// The starting points across the page repeat those of TextosLugar, so a value stands under its
// label; a column moved here must be moved there and, where it has a rule, in LineasLugar. Values
// are 4 mm below their labels in the first row and 3 mm in the other two.
void DatosLugar(Pagina& p) {
    const cQVImprimir& imprimir = gImprimir();
    p.TextoIzquierda(31, 121, imprimir.INIF);
    p.TextoIzquierda(78, 121, imprimir.INOMBRE);
    p.TextoIzquierda(31, 128, imprimir.IDIRLOC);
    p.TextoIzquierda(101, 128, GeneralQV::TextoNumeroOBlanco(imprimir.INUMLOC));
    p.TextoIzquierda(114, 128, imprimir.INOMLOC);
    p.TextoIzquierda(31, 136, imprimir.INOMMUN);
    p.TextoIzquierda(101, 136, GeneralQV::TextoNumeroOBlanco(imprimir.ICODPOS));
    p.TextoIzquierda(141, 136, imprimir.INOMPRO);
}

// The narrow columns, 90 to 95 above and 135 to 140 below, hold the line numbers 1 to 5. The rule
// at y = 151 stops at 140 because the annual box ends there, while those at 167 and 175 run on to
// 192 with the wider period box.
void LineasLiquidacion(Pagina& p) {
    p.Linea(90, 143, 90, 159);
    p.Linea(95, 143, 95, 159);
    p.Linea(135, 159, 135, 183);
    p.Linea(140, 159, 140, 183);
    p.Linea(30, 151, 140, 151);
    p.Linea(30, 167, 192, 167);
    p.Linea(30, 175, 192, 175);
}

void TextosLiquidacion(Pagina& p) {
    // Two-line labels are raised by half a millimetre, so this pair stands at 145.5 and 148.5 over
    // the rule at 151. The line numbers are single and keep the height of the amounts in
    // DatosLiquidacion.
    p.TextoIzquierda(31, 146 - kSubidaLiquidacion, QStringLiteral("Urteko tasa"));
    p.TextoIzquierda(31, 149 - kSubidaLiquidacion, QStringLiteral("Tasa anual"));
    p.TextoIzquierda(92, 147, QStringLiteral("1"));
    p.TextoIzquierda(31, 154 - kSubidaLiquidacion, QStringLiteral("Erkidegoaren urteko errekargua "));
    p.TextoIzquierda(31, 157 - kSubidaLiquidacion, QStringLiteral("Recargo autonómico anual"));
    p.TextoIzquierda(92, 155, QStringLiteral("2"));
    p.TextoIzquierda(31, 162 - kSubidaLiquidacion, QStringLiteral("Epealdiko Kuota"));
    p.TextoIzquierda(31, 165 - kSubidaLiquidacion, QStringLiteral("Cuota del período"));
    p.TextoIzquierda(137, 163, QStringLiteral("3"));
    p.TextoIzquierda(31, 170 - kSubidaLiquidacion, QStringLiteral("Epealdiko errekargua"));
    p.TextoIzquierda(31, 173 - kSubidaLiquidacion, QStringLiteral("Recargo del período"));
    p.TextoIzquierda(137, 171, QStringLiteral("4"));
    // The total's label is bold and set against a right edge at 130, short of the rule at 135.
    // Bold goes off again before the 5, so that it matches the other line numbers.
    p.FontBold(true);
    p.TextoDerecha(130, 178 - kSubidaLiquidacion, QStringLiteral("Ordaintzekoa, guztira"));
    p.TextoDerecha(130, 181 - kSubidaLiquidacion, QStringLiteral("Total a ingresar"));
    p.FontBold(false);
    p.TextoIzquierda(137, 179, QStringLiteral("5"));
}

// Amounts are aligned on their right edge: the annual ones at 135, inside the cell from 95 to 140,
// and the period ones at 185, inside the cell from 140 to 192. The total is printed as held in
// gImprimir(); nothing is added up here.
void DatosLiquidacion(Pagina& p) {
    const cQVImprimir& imprimir = gImprimir();
    p.TextoDerecha(135, 147, GeneralQV::TextoImporteOBlanco(imprimir.Tanual));
    p.TextoDerecha(135, 155, GeneralQV::TextoImporteOBlanco(imprimir.Ranual));
    p.TextoDerecha(185, 163, GeneralQV::TextoImporteOBlanco(imprimir.Cuota));
    p.TextoDerecha(185, 171, GeneralQV::TextoImporteOBlanco(imprimir.Recargo));
    p.TextoDerecha(185, 179, GeneralQV::TextoImporteOBlanco(imprimir.TotalIng));
}

}  // namespace

// Rows come from the caller but the columns are fixed, so a form that uses this must draw its
// cells at the same distances across the page.
void DatosDeclarante(Pagina& p, double y1, double y2, double y3) {
    const cQVDeclarante& declarante = gDeclarante();
    p.TextoIzquierda(22, y1, declarante.NIF);
    p.TextoIzquierda(47, y1, declarante.Nombre);
    // The "O" is put before whatever is stored, so the stored operator number is expected without
    // it.
    p.TextoIzquierda(151, y1, QStringLiteral("O") + declarante.EmpOpe);
    p.TextoIzquierda(21, y2, declarante.Siglas + QStringLiteral("/ ") + declarante.Domicilio);
    p.TextoIzquierda(101, y2, GeneralQV::TextoNumeroOBlanco(declarante.Numero));
    p.TextoIzquierda(121, y2, declarante.Piso);
    p.TextoIzquierda(141, y2, declarante.Mano);
    p.TextoIzquierda(161, y2, GeneralQV::TextoNumeroOBlanco(declarante.Telepre) + QLatin1Char(' ') + GeneralQV::TextoNumeroOBlanco(declarante.TelNum));
    p.TextoIzquierda(21, y3, declarante.Munici);
    p.TextoIzquierda(101, y3, GeneralQV::NombreProvincia(declarante.Provin));
    p.TextoIzquierda(141, y3, CodigoPostal(declarante.CPost));
}

// Waiting messages run before anything of the section is drawn, and the data are read after them,
// so the values printed are those held at that moment. The label style comes before the labels
// because it sets the size that the values inherit.
void ImprimirDeclarante(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(10, 45, 192, 68);
    p.Imagen(10.5, 47, QStringLiteral("picDeclarante"));
    EstiloEtiquetas(p);
    LineasDeclarante(p);
    TextosDeclarante(p);
    EstiloValores(p);
    // The rows start at 45, 53 and 60; the values go at 50, 57 and 64, below labels at 46, 54 and
    // 61.
    DatosDeclarante(p, 50, 57, 64);
    p.FontBold(false);
}

void ImprimirMaquina(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(20, 71, 192, 113);
    p.Imagen(21, 73, QStringLiteral("picIdeMaq"));
    EstiloEtiquetas(p);
    LineasMaquina(p);
    TextosMaquina(p);
    EstiloValores(p);
    DatosMaquina(p);
    // Needed for the next section: EstiloEtiquetas does not touch bold, so its labels would
    // otherwise come out bold.
    p.FontBold(false);
}

void ImprimirLugar(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(20, 116, 192, 140);
    p.Imagen(22, 116, QStringLiteral("picInsLugar"), 5, 23);
    EstiloEtiquetas(p);
    LineasLugar(p);
    TextosLugar(p);
    EstiloValores(p);
    DatosLugar(p);
    p.FontBold(false);
}

void ImprimirLiquidacion(Pagina& p) {
    DejarCorrerMensajes();
    // Three boxes share their edges: the picture strip over the full height, the annual amounts
    // ending at x = 140, and the period amounts below them reaching 192. The space to the right of
    // the annual box stays outside any frame.
    p.Recuadro(20, 143, 30, 183);
    p.Recuadro(30, 143, 140, 159);
    p.Recuadro(30, 159, 192, 183);
    p.Imagen(21, 153, QStringLiteral("picLiquidacion"));
    EstiloEtiquetas(p);
    LineasLiquidacion(p);
    TextosLiquidacion(p);
    EstiloValores(p);
    DatosLiquidacion(p);
    p.FontBold(false);
}

void ImprimirFechaFirma(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(30, 186, 192, 210);
    EstiloEtiquetas(p);
    // The line to sign on; its caption goes 2 mm below it, at 202.
    p.Linea(75, 200, 155, 200);
    p.TextoIzquierda(87, 190, QStringLiteral("Data / Fecha: "));
    p.TextoIzquierda(93, 202, QStringLiteral("Sinadura eta zigilua / Sello y firma"));
    EstiloValores(p);
    p.FontBold(true);
    // On the same height as its label, which starts at 87 and leaves room before 105. The date is
    // taken as typed and written in both languages.
    p.TextoIzquierda(105, 190, FechaEnDosIdiomas(gImprimir().FechaPresentacion));
    p.FontBold(false);
}

// Draws fixed texts and no values. Bold is never set here, so the captions rely on the section
// drawn before having turned it off.
void ImprimirJustificante(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(10, 213, 30, 233);
    p.Recuadro(30, 213, 192, 233);
    p.Imagen(11, 214, QStringLiteral("picJustificante"));
    EstiloEtiquetas(p);
    // The Basque notice and the Spanish one 3 mm below it are centred over the same width, so they
    // line up with each other.
    p.TextoCentrado(30, 214, 167,
                    QStringLiteral("Ordainketa entitate laguntzaileetan egingo da(banku, aurrezki kutxa edo kreditu "
                                   "kooperatibetan)"));
    p.TextoCentrado(30, 217, 167,
                    QStringLiteral("El ingreso se efectuará en Entidades Colaboradoras (bancos, cajas de ahorro o "
                                   "cooperativas de crédito)"));
    p.TextoIzquierda(32, 230, QStringLiteral("Zigilua eta sinadurua / Sello y firma"));
    p.TextoIzquierda(82, 230, QStringLiteral("Entitatearen gakoa /Clave entidad"));
    p.TextoIzquierda(132, 230, QStringLiteral("Data / Fecha"));
    // A millimetre to the left, clear of the border on its right.
    p.TextoIzquierda(164, 230, QStringLiteral("Zenbatekoa / Importe"));
    // Only the face and the slant of the value style: nothing is printed bold.
    p.FontName(Fuentes::kArial);
    p.FontItalic(false);
}

}  // namespace ImprimirQV
