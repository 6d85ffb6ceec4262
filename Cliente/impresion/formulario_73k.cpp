// The sections of form 73K, drawn in the steps of form 073's sections, from
// the current form-73K declaration and its machines as they stand.

#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/dibujo.h"
#include "Cliente/impresion/formatos_impresos.h"
#include "Cliente/impresion/pagina.h"

namespace ImprimirQV {

namespace {

// The character of a comb or a cell: the last cell of a part takes the last
// character of the text, the others the character at their position; a
// missing character prints nothing.
QString Caracter(const QString& texto, int posicion, bool ultima) {
    if (ultima) return texto.isEmpty() ? QString() : texto.right(1);
    return posicion < texto.size() ? texto.mid(posicion, 1) : QString();
}

// Each label is filled out with dots towards its tick box near x 180. The heights 49, 55 and 61
// lie two below the tops of the boxes that ImprimirMovimiento draws, so a row moves only if its
// box, its text and its X move together.
void TextosMovimiento(Pagina& p) {
    p.FontSize(8);
    p.TextoIzquierda(21, 49,
                     QStringLiteral("Alta ematea helbideratze sisteman / Alta en el sistema de domiciliación ") +
                         QString(81, QLatin1Char('.')));
    p.TextoIzquierda(21, 55,
                     QStringLiteral("Helbideratze datuak aldatzea / Modificación en los datos de domiciliación ") +
                         QString(82, QLatin1Char('.')));
    p.TextoIzquierda(21, 61,
                     QStringLiteral("Baja ematea helbideratze sisteman / Baja en el sistema de domiciliación") +
                         QString(82, QLatin1Char('.')));
}

void DatosMovimiento(Pagina& p) {
    p.FontBold(true);
    // The codes do not follow the printed order: 0 marks the first row, 2 the second at y 55 and 1
    // the third at y 61. Another value leaves the three boxes blank.
    switch (gDeclaraciones_73K().TipoMov) {
        case 0: p.TextoIzquierda(181, 49, QStringLiteral("X")); break;
        case 1: p.TextoIzquierda(181, 61, QStringLiteral("X")); break;
        case 2: p.TextoIzquierda(181, 55, QStringLiteral("X")); break;
        default: break;
    }
}

void LineasObligado(Pagina& p) {
    // Closes off the strip from x 10 to 19, where ImprimirObligado puts the picture; the rows of
    // fields begin to the right of it.
    p.Linea(19, 68, 19, 94);
    p.Linea(46, 68, 46, 77);
    p.Linea(150, 68, 150, 77);
    p.Linea(19, 77, 192, 77);
    // Four dividers make five cells in the middle row: address, number, floor, hand and telephone.
    // The lines at x 100 and 140 go on below in the third row.
    for (double x : {100, 120, 140, 160}) p.Linea(x, 77, x, 85);
    p.Linea(19, 85, 192, 85);
    p.Linea(100, 85, 100, 94);
    p.Linea(140, 85, 140, 94);
}

void TextosObligado(Pagina& p) {
    // The labels stand one or two to the right of the line at their left and two below the top of
    // their row, as 101, 79 for the cell that starts at 100, 77. The values go lower in the same
    // cell, so the font has to stay small.
    p.FontSize(8);
    p.TextoIzquierda(21, 70, QStringLiteral("IFK /CIF"));
    p.TextoIzquierda(47, 70, QStringLiteral("Pertsona edo entitatearen izena / Nombre de la persona o entidad"));
    p.TextoIzquierda(151, 70, QStringLiteral("Operatzile zk. / Nº Emp. Oper."));
    p.TextoIzquierda(21, 79, QStringLiteral("Helbidea / Domicilio"));
    p.TextoIzquierda(101, 79, QStringLiteral("Zk./Nº"));
    p.TextoIzquierda(121, 79, QStringLiteral("Oina/Piso"));
    p.TextoIzquierda(141, 79, QStringLiteral("Aldea/Mano"));
    p.TextoIzquierda(161, 79, QStringLiteral("Telefonoa/Teléfono"));
    p.TextoIzquierda(21, 87, QStringLiteral("Udalerria / Municipio"));
    p.TextoIzquierda(101, 87, QStringLiteral("Probintzia / Provincia"));
    p.TextoIzquierda(141, 87, QStringLiteral("Posta kodea / Cód. Postal"));
}

// A comb of one tick more than the part has digits, 5 apart, from y 126 to
// 130, and its base line.
void Peine(Pagina& p, double x, int digitos) {
    // The loop includes the last number because four spaces need five ticks: from x 28.5 they fall
    // at 28.5, 33.5, 38.5, 43.5 and 48.5, where the base line ends too.
    for (int i = 0; i <= digitos; ++i) p.Linea(x + 5 * i, 126, x + 5 * i, 130);
    p.Linea(x, 130, x + 5 * digitos, 130);
}

void LineasCuenta(Pagina& p) {
    // The spaces add up to the 20 digits named in the text under the combs. Position and count go
    // in pairs with the calls in DatosCuenta: the comb at 28.5 has its first digit at 31, the one
    // at 122 at 124.5.
    Peine(p, 28.5, 4);
    Peine(p, 61.5, 4);
    Peine(p, 96.5, 2);
    Peine(p, 122, 10);
}

void TextosCuenta(Pagina& p) {
    p.TextoCentrado(10, 99, 182, QStringLiteral("Helbideratze kontua / Cuenta de domiciliación"));
    p.TextoCentrado(10, 114, 182, QStringLiteral("Bezeroaren kontu kodea / Código cuenta cliente"));
    // The left edges and widths are those of the boxes in ImprimirCuenta: 22 and 33 centre the
    // text in the box from 22 to 55, 114 and 66 in the one from 114 to 180.
    p.TextoCentrado(22, 120, 33, QStringLiteral("Entitatea / Entidad"));
    p.TextoCentrado(55, 120, 33, QStringLiteral("Bulegoa / Sucursal"));
    p.TextoCentrado(88, 120, 26, QStringLiteral("KD / DC"));
    p.TextoCentrado(114, 120, 66, QStringLiteral("Kontu zenbakia / Número de cuenta"));
    p.TextoCentrado(10, 134, 182, QStringLiteral("(20 digitu / 20 dígitos)"));
}

// One character per comb space, 2.5 right of the tick on its left.
void Digitos(Pagina& p, double x, int digitos, const QString& texto) {
    // The last space is flagged so that Caracter takes the end of the text for it. With four
    // spaces, 2095 prints as it is, while 12345 prints 1, 2, 3 and 5.
    for (int i = 0; i < digitos; ++i) p.TextoIzquierda(x + 5 * i, 127, Caracter(texto, i, i == digitos - 1));
}

void DatosCuenta(Pagina& p) {
    const cQVDeclaraciones_73K& declaracion = gDeclaraciones_73K();
    p.FontBold(true);
    Digitos(p, 31, 4, declaracion.EntidadCC);
    Digitos(p, 64, 4, declaracion.OficinaCC);
    Digitos(p, 99, 2, declaracion.DigControlCC);
    Digitos(p, 124.5, 10, declaracion.NumeroCC);
}

void MarcoCuenta(Pagina& p) {
    // Both ways of printing the account start here, so they share the title band from y 97 to 103
    // and the body down to 142.
    DejarCorrerMensajes();
    p.Recuadro(10, 97, 192, 103);
    p.Recuadro(10, 103, 192, 142);
}

void LineasPermisos(Pagina& p) {
    p.Linea(10, 151, 192, 151);
    // The 22 lines run from y 160 to 160 + 4 * 21 = 244. With the frame's bottom at 248 they make
    // 22 rows, the number on which DatosPermisos splits its columns.
    for (int k = 0; k <= 21; ++k) {
        const double y = 160 + 4 * k;
        p.Linea(10, y, 99, y);
        p.Linea(103, y, 192, y);
    }
    p.Linea(26, 152, 26, 248);
    p.Linea(49, 152, 49, 248);
    // The line between addition and withdrawal starts at 160, below the headings, because the
    // heading at 153 spans both cells.
    p.Linea(75, 160, 75, 248);
    p.Linea(119, 152, 119, 248);
    p.Linea(142, 152, 142, 248);
    p.Linea(167, 160, 167, 248);
}

// The left edges of the order, permit, addition and withdrawal cells of
// the two columns of the permit list.
struct ColumnaPermisos {
    double orden, permiso, alta, baja;
};
// These edges repeat the frames and the vertical lines of LineasPermisos; the two have to be
// changed together or the texts leave their cells.
constexpr ColumnaPermisos kColumnas[] = {{10, 26, 49, 75}, {103, 119, 142, 167}};

void TextosPermisos(Pagina& p) {
    p.TextoCentrado(10, 146, 182, QStringLiteral("BAIMEN ZERRENDA / RELACIÓN DE PERMISOS"));
    for (const ColumnaPermisos& c : kColumnas) {
        p.TextoCentrado(c.orden, 153, 16, QStringLiteral("Orden ZK"));
        p.TextoCentrado(c.orden, 156, 16, QStringLiteral("N.º Orden"));
        p.TextoCentrado(c.permiso, 153, 23, QStringLiteral("Baimen Zk."));
        p.TextoCentrado(c.permiso, 156, 23, QStringLiteral("Número Permiso"));
        // The width of 50 takes in the addition and withdrawal cells; the two headings below it
        // take 25 each.
        p.TextoCentrado(c.alta, 153, 50, QStringLiteral("Zergatik aldatu / Modificación"));
        p.TextoCentrado(c.alta, 156, 25, QStringLiteral("Alta / Alta"));
        p.TextoCentrado(c.baja, 156, 25, QStringLiteral("Baja / Baja"));
    }
}

void DatosPermisos(Pagina& p) {
    const Comun::Variant maquinas = gMaquinas_73K().BufferMaquinas_73K;
    // Without an array there are no machines to list, and the section keeps its empty grid.
    if (!maquinas.EsArreglo()) return;
    for (int i = 1; i <= maquinas.UBound(2); ++i) {
        // Machines 1 to 22 go down the left column and the count starts again at the top of the
        // right one: number 22 is at y 161 + 4 * 21 = 245, number 23 at 161.
        const bool izquierda = i <= 22;
        const ColumnaPermisos& c = kColumnas[izquierda ? 0 : 1];
        const double y = izquierda ? 161 + 4 * (i - 1) : 161 + 4 * (i - 23);
        const Comun::Variant& marca = maquinas(3, i);
        // A null or empty mark becomes an empty text, so the permit is listed without an X. A puts
        // the X under addition, B under withdrawal, and another letter puts none.
        const QString letra = marca.EsNull() || marca.EsEmpty() ? QString() : QString::fromStdString(marca.CStr());
        p.TextoCentrado(c.orden, y, 16, QString::number(i));
        p.TextoCentrado(c.permiso, y, 23, QString::fromStdString(maquinas(2, i).CStr()));
        p.TextoCentrado(c.alta, y, 25, letra == QLatin1String("A") ? QStringLiteral("X") : QString());
        p.TextoCentrado(c.baja, y, 25, letra == QLatin1String("B") ? QStringLiteral("X") : QString());
    }
}

}  // namespace

void ImprimirMovimiento(Pagina& p) {
    // The order is the one the other sections keep: frames first, then the label style with the
    // fixed texts, then the value style with the data. Bold is turned off at the end so that it
    // does not carry over into what is drawn next.
    p.Recuadro(10, 45, 192, 65);
    EstiloEtiquetas(p);
    p.Recuadro(180, 47, 184, 51);
    p.Recuadro(180, 53, 184, 57);
    p.Recuadro(180, 59, 184, 63);
    TextosMovimiento(p);
    EstiloValores(p);
    DatosMovimiento(p);
    p.FontBold(false);
}

void ImprimirObligado(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(10, 68, 192, 94);
    p.Imagen(11, 69, QStringLiteral("pibOblTri"));
    EstiloEtiquetas(p);
    LineasObligado(p);
    TextosObligado(p);
    EstiloValores(p);
    // The three heights fall in the three rows of the frame, which are split at y 77 and 85.
    DatosDeclarante(p, 74, 82, 90);
    p.FontBold(false);
}

void ImprimirCuenta(Pagina& p) {
    MarcoCuenta(p);
    p.Recuadro(22, 113, 180, 119);
    // Neighbouring boxes share an edge. The upper one of each pair holds the heading, the lower
    // one, from y 125 to 131, the comb drawn from 126 to 130.
    for (auto [x1, x2] : {std::pair{22, 55}, {55, 88}, {88, 114}, {114, 180}}) {
        p.Recuadro(x1, 119, x2, 125);
        p.Recuadro(x1, 125, x2, 131);
    }
    EstiloEtiquetas(p);
    LineasCuenta(p);
    TextosCuenta(p);
    EstiloValores(p);
    DatosCuenta(p);
    p.FontBold(false);
}

void ImprimirCuentaIban(Pagina& p) {
    MarcoCuenta(p);
    p.Recuadro(80, 133, 176, 138);
    EstiloEtiquetas(p);
    // The 24 cells are 4 wide and fill the box from 80 to 176: tick 1 is at 84, tick 24 on the
    // right border. Every fourth tick starts higher and so parts the number into groups of four.
    for (int i = 1; i <= 24; ++i) {
        const double x = 84 + 4 * (i - 1);
        p.Linea(x, i % 4 == 0 ? 135 : 136, x, 138);
    }
    p.TextoCentrado(10, 99, 182, QStringLiteral("Helbideratze kontua / Cuenta de domiciliación"));
    p.FontSize(7);
    // Set off the frame's left border, which it would touch at x 10.
    p.TextoIzquierda(10.8, 136, QStringLiteral("Bezeroaren kontu kodea (IBAN)/ Código cuenta cliente (IBAN)"));
    EstiloValores(p);
    p.FontBold(true);
    const QString cuenta = gDeclaraciones_73K().CTADOM;
    // The first two letters are fixed. The loop goes on at the third character of the account,
    // index 2, at x 89, so the stored text has to count its own first two places even though they
    // are not printed from it.
    p.TextoIzquierda(81, 136, QStringLiteral("E"));
    p.TextoIzquierda(85, 136, QStringLiteral("S"));
    for (int k = 3; k <= 24; ++k) p.TextoIzquierda(81 + 4 * (k - 1), 136, Caracter(cuenta, k - 1, k == 24));
    p.FontBold(false);
}

void ImprimirPermisos(Pagina& p) {
    // The outer frame also holds the title; the two inner ones, with a gap from x 99 to 103, are
    // the columns.
    p.Recuadro(10, 145, 192, 248);
    p.Recuadro(10, 152, 99, 248);
    p.Recuadro(103, 152, 192, 248);
    EstiloEtiquetas(p);
    LineasPermisos(p);
    TextosPermisos(p);
    EstiloValores(p);
    DatosPermisos(p);
    p.FontBold(false);
}

void ImprimirLugarFecha(Pagina& p) {
    DejarCorrerMensajes();
    p.Recuadro(10, 252, 192, 280);
    EstiloEtiquetas(p);
    p.TextoIzquierda(43, 255,
                     QStringLiteral("Lekua / Lugar") + QString(49, QLatin1Char(' ')) +
                         QStringLiteral("data / Lugar y Fecha: "));
    p.TextoCentrado(10, 276, 182, QStringLiteral("Zergapekoaren sinadura / Firma del obligado tributario"));
    EstiloValores(p);
    p.FontBold(true);
    // The date is the text that the print options dialog put in the print job on its OK, here
    // written out in both languages.
    p.TextoIzquierda(130, 255, FormatosImpresos::FechaEnDosIdiomas(gImprimir().FechaPresentacion));
    p.FontBold(false);
}

}  // namespace ImprimirQV
