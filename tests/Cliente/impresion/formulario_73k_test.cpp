/*
 * Draws form 73K into a list of drawing primitives and checks the name, coordinates, text and, in
 * places, font of what comes out, so no printer output has to be compared. The fixture fills the
 * global declaration, a test may change a field of it or of the global machine buffer, and the
 * drawing that follows reads those globals. A change must therefore come before the call to
 * Dibujar, and a page already drawn does not follow later changes. The two variants of the form
 * differ in how the account is laid out: twenty digits in four boxes, or one strip of 24 IBAN
 * cells.
 */
#include "tests/Cliente/impresion/entorno_impresion.h"

namespace {

using ImprimirQV::Formulario;
using Pruebas::ContieneTramo;
using Pruebas::Unica;

// The base SetUp runs before Declaracion73K, so the sample declaration is loaded into an
// environment that is already prepared. The values expected in the tests below, such as movement
// type 0 and account 2100 0001 23 0123456789, are those of this sample.
class Formulario73K : public Pruebas::EntornoImpresion {
protected:
    void SetUp() override {
        EntornoImpresion::SetUp();
        Declaracion73K();
    }

    // The texts of the cells of the account, in the order drawn, at y.
    static QList<std::pair<double, QString>> Celdas(const QList<Primitiva>& pagina, double y) {
        QList<std::pair<double, QString>> celdas;
        // Bold is what separates the account characters from other left-aligned text on the same
        // line. In the IBAN variant the caption at x 10.8 also sits at y 136, and without the font
        // test it would turn up as a 25th cell. The y values are compared exactly, so a caller has
        // to pass the very coordinate that is drawn.
        for (const Primitiva& p : pagina)
            if (p.nombre == QLatin1String("TextoIzquierda") && p.numeros[1] == y && p.fuente.negrita)
                celdas.append({p.numeros[0], p.texto});
        return celdas;
    }
};

TEST_F(Formulario73K, CabeceraYMovimientoDeAlta) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kAdministracion, Formulario::F73K);
    // The caption naming the copy is the first primitive of the page, so it can be read with
    // front() instead of being searched for.
    EXPECT_EQ(pagina.front().numeros, (QList<double>{12, 282, 180}));
    EXPECT_EQ(pagina.front().texto, QStringLiteral("ADMINISTRAZIOARENTZAKO ALEA / EJEMPLAR PARA LA ADMINISTRACION"));
    EXPECT_NE(Unica(pagina, "TextoCentrado", QStringLiteral("73K")), nullptr);
    EXPECT_NE(Unica(pagina, "TextoCentrado", QStringLiteral("Jokoaren gaineko Zerga helbideratzea")), nullptr);
    EXPECT_NE(Unica(pagina, "TextoCentrado", QStringLiteral("Domiciliación del tributo sobre el juego")), nullptr);
    // Each option has a box 4 units square, and the mark goes 1 unit right of its left edge and 2
    // below its top: box 180, 47 gives an X at 181, 49. The dot leaders are part of the text, so
    // their count matters, and the third option has no space before its dots.
    EXPECT_TRUE(ContieneTramo(
        pagina, {{"Recuadro", {10, 45, 192, 65}},
                 {"Recuadro", {180, 47, 184, 51}},
                 {"Recuadro", {180, 53, 184, 57}},
                 {"Recuadro", {180, 59, 184, 63}},
                 {"TextoIzquierda", {21, 49},
                  "Alta ematea helbideratze sisteman / Alta en el sistema de domiciliación " + QString(81, '.')},
                 {"TextoIzquierda", {21, 55},
                  "Helbideratze datuak aldatzea / Modificación en los datos de domiciliación " + QString(82, '.')},
                 {"TextoIzquierda", {21, 61},
                  "Baja ematea helbideratze sisteman / Baja en el sistema de domiciliación" + QString(82, '.')},
                 {"TextoIzquierda", {181, 49}, "X"}}));
}

// The type numbers do not follow the order of the boxes down the page: type 1 marks the third box
// at y 61 and type 2 the second at y 55.
TEST_F(Formulario73K, LaXDelMovimientoSigueSuTipo) {
    const struct {
        int tipo;
        double y;
    } casos[] = {{0, 49}, {1, 61}, {2, 55}};
    for (const auto& caso : casos) {
        // The same declaration is reused in each round and only the type changes, so the position
        // of the X can depend on nothing else here.
        gDeclaraciones_73K().TipoMov = caso.tipo;
        const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F73K);
        const Primitiva* x = Unica(pagina, "TextoIzquierda", QStringLiteral("X"));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->numeros, (QList<double>{181, caso.y}));
    }
    // A type outside 0 to 2 leaves the three boxes blank. The check looks at the primitives of the
    // whole page, so it also needs the sample to have no machine marked with an X in the permit
    // list.
    gDeclaraciones_73K().TipoMov = 3;
    for (const Primitiva& p : Dibujar(ImprimirQV::kBorrador, Formulario::F73K)) EXPECT_NE(p.texto, QStringLiteral("X"));
}

// Values are written 3 units below their captions, as with the postcode: caption at y 87, value
// 01001 at y 90. The sample holds Ñ in the name and in the town, so a loss of non-ASCII characters
// on the way to the page would show here.
TEST_F(Formulario73K, ObligadoConLosValoresDelDeclarante) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F73K);
    EXPECT_TRUE(ContieneTramo(pagina, {{"Recuadro", {10, 68, 192, 94}}, {"Imagen", {11, 69, 0, 0}, "pibOblTri"}}));
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoIzquierda", {141, 87}, "Posta kodea / Cód. Postal"},
                                       {"TextoIzquierda", {22, 74}, "B12345674"},
                                       {"TextoIzquierda", {47, 74}, "RECREATIVOS ÑANDÚ SL"},
                                       {"TextoIzquierda", {151, 74}, "OB0042"},
                                       {"TextoIzquierda", {21, 82}, "CL/ MAYOR"},
                                       {"TextoIzquierda", {101, 82}, "12"},
                                       {"TextoIzquierda", {121, 82}, "2"},
                                       {"TextoIzquierda", {141, 82}, "IZ"},
                                       {"TextoIzquierda", {161, 82}, "943 123456"},
                                       {"TextoIzquierda", {21, 90}, "HARRIZURI/PEÑALBERA"},
                                       {"TextoIzquierda", {101, 90}, "MADRID"},
                                       {"TextoIzquierda", {141, 90}, "01001"}}));
}

// The grid gives each digit a cell 5 units wide and writes the digit 2.5 from the left edge of the
// cell. The bank's four cells take 20 of the 33 units of their box, which leaves 6.5 on either
// side: 22 + 6.5 = 28.5 for the first line and 31 for the first digit.
TEST_F(Formulario73K, CuentaDeVeinteDigitosHasta2014) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F73K);
    EXPECT_TRUE(ContieneTramo(pagina, {{"Recuadro", {10, 97, 192, 103}},
                                       {"Recuadro", {10, 103, 192, 142}},
                                       {"Recuadro", {22, 113, 180, 119}},
                                       {"Recuadro", {22, 119, 55, 125}},
                                       {"Recuadro", {22, 125, 55, 131}},
                                       {"Recuadro", {55, 119, 88, 125}},
                                       {"Recuadro", {55, 125, 88, 131}},
                                       {"Recuadro", {88, 119, 114, 125}},
                                       {"Recuadro", {88, 125, 114, 131}},
                                       {"Recuadro", {114, 119, 180, 125}},
                                       {"Recuadro", {114, 125, 180, 131}},
                                       {"Linea", {28.5, 126, 28.5, 130}},
                                       {"Linea", {33.5, 126, 33.5, 130}},
                                       {"Linea", {38.5, 126, 38.5, 130}},
                                       {"Linea", {43.5, 126, 43.5, 130}},
                                       {"Linea", {48.5, 126, 48.5, 130}},
                                       {"Linea", {28.5, 130, 48.5, 130}}}));
    // The ten cells of the account number run from 122 to 172, centred in the box from 114 to 180
    // with 8 units to spare on each side.
    EXPECT_TRUE(ContieneTramo(pagina, {{"Linea", {172, 126, 172, 130}}, {"Linea", {122, 130, 172, 130}}}));
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoCentrado", {10, 99, 182}, "Helbideratze kontua / Cuenta de domiciliación"},
                                       {"TextoCentrado", {10, 114, 182}, "Bezeroaren kontu kodea / Código cuenta cliente"},
                                       {"TextoCentrado", {22, 120, 33}, "Entitatea / Entidad"},
                                       {"TextoCentrado", {55, 120, 33}, "Bulegoa / Sucursal"},
                                       {"TextoCentrado", {88, 120, 26}, "KD / DC"},
                                       {"TextoCentrado", {114, 120, 66}, "Kontu zenbakia / Número de cuenta"},
                                       {"TextoCentrado", {10, 134, 182}, "(20 digitu / 20 dígitos)"}}));
    // Reading the pairs in order gives 2100, 0001, 23 and 0123456789. The jumps in x, such as 46
    // to 64, are the gaps between one box and the next.
    const QList<std::pair<double, QString>> esperadas{
        {31, "2"},    {36, "1"},    {41, "0"},    {46, "0"},    {64, "0"},    {69, "0"},    {74, "0"},
        {79, "1"},    {99, "2"},    {104, "3"},   {124.5, "0"}, {129.5, "1"}, {134.5, "2"}, {139.5, "3"},
        {144.5, "4"}, {149.5, "5"}, {154.5, "6"}, {159.5, "7"}, {164.5, "8"}, {169.5, "9"}};
    EXPECT_EQ(Celdas(pagina, 127), esperadas);
}

TEST_F(Formulario73K, UnaCuentaVaciaDejaLaRejillaSinDigitos) {
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    d.EntidadCC.clear();
    d.OficinaCC.clear();
    d.DigControlCC.clear();
    d.NumeroCC.clear();
    // Cells may still be drawn with an empty string, so the text is checked rather than the number
    // of cells. On failure the x printed tells which cell holds a character.
    for (const auto& [x, texto] : Celdas(Dibujar(ImprimirQV::kBorrador, Formulario::F73K), 127))
        EXPECT_TRUE(texto.isEmpty()) << x;
}

// The IBAN strip is one box from 80 to 176 holding 24 cells 4 units wide, in place of the four
// boxes. The caption of the copy also has a different Basque wording from the twenty-digit
// variant.
TEST_F(Formulario73K, CuentaIbanDesde2015) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kAdministracion, Formulario::F73KIban);
    EXPECT_EQ(pagina.front().texto, QStringLiteral("ADMINISTRAZIOAREN ALEA / EJEMPLAR PARA LA ADMINISTRACION"));
    std::vector<Pruebas::Esperada> marco{{"Recuadro", {10, 97, 192, 103}},
                                         {"Recuadro", {10, 103, 192, 142}},
                                         {"Recuadro", {80, 133, 176, 138}}};
    for (int i = 1; i <= 24; ++i) {
        const double x = 84 + 4 * (i - 1);
        // Line i closes cell i, so the first is at 84 and the last, 84 + 4 * 23 = 176, falls on
        // the right edge of the box. Each fourth line starts one unit higher, at 135, which shows
        // the groups of four: the first long one is at x 96.
        marco.push_back({"Linea", {x, i % 4 == 0 ? 135.0 : 136.0, x, 138}});
    }
    marco.push_back({"TextoCentrado", {10, 99, 182}, "Helbideratze kontua / Cuenta de domiciliación"});
    marco.push_back({"TextoIzquierda", {10.8, 136}, "Bezeroaren kontu kodea (IBAN)/ Código cuenta cliente (IBAN)"});
    EXPECT_TRUE(ContieneTramo(pagina, marco));
    QList<std::pair<double, QString>> esperadas;
    const QString celdas = QStringLiteral("ES7921000001230123456789");
    for (int k = 1; k <= 24; ++k) esperadas.append({81 + 4 * (k - 1), celdas.mid(k - 1, 1)});
    EXPECT_EQ(Celdas(pagina, 136), esperadas);
    // The sample IBAN has a single E, in its first cell, so that text picks out one cell whose
    // font can be checked.
    const Primitiva* e = Unica(pagina, "TextoIzquierda", QStringLiteral("E"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->fuente, (Fuente{QStringLiteral("Arial"), 7, true, false}));
    for (const Primitiva& p : pagina) EXPECT_NE(p.texto, QStringLiteral("(20 digitu / 20 dígitos)"));
}

// Cells 1 and 2 show ES whatever the account begins with, and cell 24 shows the last character of
// the account whatever its length. With ES7921 the first six cells are filled, 7 to 23 stay empty
// and the final 1 appears again in cell 24. An empty account leaves only ES.
TEST_F(Formulario73K, LasCeldasIbanPonenEYSyElUltimoCaracterAlFinal) {
    const struct {
        const char* cuenta;
        const char* celdas;  // 24 cells, '_' empty
    } casos[] = {
        {"FR7921000001230123456789", "ES7921000001230123456789"},
        {"", "ES______________________"},
        {"ES7921", "ES7921_________________1"},
    };
    for (const auto& caso : casos) {
        gDeclaraciones_73K().CTADOM = QLatin1String(caso.cuenta);
        QList<std::pair<double, QString>> esperadas;
        for (int k = 1; k <= 24; ++k) {
            const QChar c = QLatin1Char(caso.celdas[k - 1]);
            // An underscore stands for a cell drawn with empty text. A null QString compares equal
            // to an empty one, so either form matches.
            esperadas.append({81 + 4 * (k - 1), c == QLatin1Char('_') ? QString() : QString(c)});
        }
        EXPECT_EQ(Celdas(Dibujar(ImprimirQV::kBorrador, Formulario::F73KIban), 136), esperadas) << caso.cuenta;
    }
}

TEST_F(Formulario73K, ListaDePermisosEnDosColumnas) {
    // The five marks repeat over the 23 machines: number 22 takes the second, B, and number 23 the
    // third, a space. A marks the first narrow column and B the second, while a space, a null and
    // a lowercase a mark neither, so the comparison is case-sensitive.
    Maquinas(23, {Comun::Variant("A"), Comun::Variant("B"), Comun::Variant(" "), Comun::Variant::Null(),
                  Comun::Variant("a")});
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F73K);
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoCentrado", {10, 161, 16}, "1"},
                                       {"TextoCentrado", {26, 161, 23}, "P0001"},
                                       {"TextoCentrado", {49, 161, 25}, "X"},
                                       {"TextoCentrado", {75, 161, 25}, ""},
                                       {"TextoCentrado", {10, 165, 16}, "2"},
                                       {"TextoCentrado", {26, 165, 23}, "P0002"},
                                       {"TextoCentrado", {49, 165, 25}, ""},
                                       {"TextoCentrado", {75, 165, 25}, "X"},
                                       {"TextoCentrado", {10, 169, 16}, "3"},
                                       {"TextoCentrado", {26, 169, 23}, "P0003"},
                                       {"TextoCentrado", {49, 169, 25}, ""},
                                       {"TextoCentrado", {75, 169, 25}, ""},
                                       {"TextoCentrado", {10, 173, 16}, "4"},
                                       {"TextoCentrado", {26, 173, 23}, "P0004"},
                                       {"TextoCentrado", {49, 173, 25}, ""},
                                       {"TextoCentrado", {75, 173, 25}, ""},
                                       {"TextoCentrado", {10, 177, 16}, "5"},
                                       {"TextoCentrado", {26, 177, 23}, "P0005"},
                                       {"TextoCentrado", {49, 177, 25}, ""},
                                       {"TextoCentrado", {75, 177, 25}, ""}}));
    // Rows are 4 units apart and a column holds 22 of them: row 22 is at 161 + 4 * 21 = 245.
    // Machine 23 starts again at y 161 in the right half. Three of its fields move 93 units, but
    // the last goes from 75 to 167, which is 92.
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoCentrado", {10, 245, 16}, "22"},
                                       {"TextoCentrado", {26, 245, 23}, "P0022"},
                                       {"TextoCentrado", {49, 245, 25}, ""},
                                       {"TextoCentrado", {75, 245, 25}, "X"},
                                       {"TextoCentrado", {103, 161, 16}, "23"},
                                       {"TextoCentrado", {119, 161, 23}, "P0023"},
                                       {"TextoCentrado", {142, 161, 25}, ""},
                                       {"TextoCentrado", {167, 161, 25}, ""}}));
}

TEST_F(Formulario73K, SinMaquinasSoloElMarcoYLasCabeceras) {
    // The buffer itself is Null here, not an array without rows, and the drawing has to accept
    // that. The expected stretch goes from the last column heading straight to the signature box,
    // with no row between them.
    gMaquinas_73K().BufferMaquinas_73K = Comun::Variant::Null();
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F73K);
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoCentrado", {167, 156, 25}, "Baja / Baja"},
                                       {"Recuadro", {10, 252, 192, 280}},
                                       {"TextoIzquierda", {43, 255},
                                        "Lekua / Lugar" + QString(49, ' ') + "data / Lugar y Fecha: "},
                                       {"TextoCentrado", {10, 276, 182},
                                        "Zergapekoaren sinadura / Firma del obligado tributario"},
                                       {"TextoIzquierda", {130, 255}, "2005/01/15ean /// 15/01/2005"}}));
}

}  // namespace
