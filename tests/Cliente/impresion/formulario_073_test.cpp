/*
 * Checks the drawing of form 073: the frames, lines, images and texts, where they stand, and the
 * fonts of some of them. Dibujar records a page from the declarant and print job that the fixture
 * loaded, without sending a copy to any destination, so a test changes that data or the language
 * first and draws afterwards. ContieneTramo then compares a run of neighbouring primitives, and
 * Unica picks out a single one by name and text.
 */
#include "tests/Cliente/impresion/entorno_impresion.h"

namespace {

using ImprimirQV::Formulario;
using Pruebas::ContieneTramo;
using Pruebas::Unica;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class Formulario073 : public Pruebas::EntornoImpresion {};

TEST_F(Formulario073, LaCabeceraLlevaTitulosEjercicioYPeriodo) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // The run must match without gaps, so a new or moved drawing call between two of these entries
    // breaks the test even if the page looks the same. The search stops at the first primitive
    // equal to the opening entry and tries no later one, so that entry has to be distinctive. Name
    // and text must be equal, while numbers beyond those listed are ignored.
    EXPECT_TRUE(ContieneTramo(pagina, {
                                          {"Recuadro", {10, 14, 192, 42}},
                                          {"Imagen", {10.5, 14.5, 0, 0}, "Logo"},
                                          {"Linea", {75, 14, 75, 42}},
                                          {"Linea", {122, 32, 122, 42}},
                                          {"Linea", {170, 14, 170, 42}},
                                          {"Linea", {75, 32, 170, 32}},
                                          {"TextoEn", {32, 16}, "Valdorako Foru Aldundia"},
                                          {"TextoEn", {32, 19}, "Diputación Foral de Valdora"},
                                          {"TextoEn", {12, 31}, "Ogasun eta Zerga Saila"},
                                          {"TextoEn", {12, 34}, "Departamento de Hacienda y Fiscalidad"},
                                          {"TextoCentrado", {12, 38, 50}, "https://www.valdora.example"},
                                          {"TextoCentrado", {70, 18, 100}, "Jokoaren gaineko Tasa"},
                                          {"TextoCentrado", {70, 22, 100}, "Tasa sobre el Juego"},
                                          {"TextoCentrado", {70, 28, 100},
                                           "Jolas eta zorizko makinak / Máquinas recreativas y de azar"},
                                          {"TextoEn", {76, 33}, "Ekitaldia / Ejercicio"},
                                          {"TextoEn", {123, 33}, "Epealdia / Periodo"},
                                          {"TextoCentrado", {170, 22, 22}, "073"},
                                          {"TextoIzquierda", {76, 39}, "2005"},
                                          {"TextoIzquierda", {123, 39}, "1º Trimestre"},
                                      }));
    // Unica gives null, along with a failure, when the text is absent or repeated. The font is
    // compared whole: face, size, bold and italic.
    const Fuente numero = Unica(pagina, "TextoCentrado", QStringLiteral("073"))->fuente;
    EXPECT_EQ(numero, (Fuente{QStringLiteral("MS Sans Serif"), 30, true, true}));
    EXPECT_EQ(Unica(pagina, "TextoEn", QStringLiteral("Epealdia / Periodo"))->fuente,
              (Fuente{QStringLiteral("MS Sans Serif"), 8, false, true}));
    // The printed value uses another face than the captions around it, so a font left over from a
    // caption would show here.
    EXPECT_EQ(Unica(pagina, "TextoIzquierda", QStringLiteral("2005"))->fuente,
              (Fuente{QStringLiteral("Arial"), 8, true, false}));
}

TEST_F(Formulario073, ElPeriodoDeLaCabeceraSigueElIdiomaDelUsuario) {
    // SetUp leaves Spanish in force, so the language has to change before the page is drawn.
    Pruebas::IdiomaEnMemoria(QStringLiteral("E"));
    gImprimir().Periodo = 4;
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    EXPECT_NE(Unica(pagina, "TextoIzquierda", QStringLiteral("4. hiruhilekoa")), nullptr);
    // The language reaches beyond the quarter: province 28 is named MADRIL instead of MADRID, and
    // the permit date 20040315 is written year first.
    EXPECT_NE(Unica(pagina, "TextoIzquierda", QStringLiteral("MADRIL")), nullptr);
    EXPECT_NE(Unica(pagina, "TextoCentrado", QStringLiteral("2004/03/15")), nullptr);
}

TEST_F(Formulario073, SeccionDelDeclaranteCompleta) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // Captions are drawn before values, all in one run. Several values are composed from the
    // stored ones: operator B0042 gains a leading O, CL and MAYOR become CL/ MAYOR, 943 and 123456
    // are joined by a space, province 28 prints as MADRID, and postal code 1001 is filled with a
    // zero to 01001.
    EXPECT_TRUE(ContieneTramo(
        pagina, {
                    {"Recuadro", {10, 45, 192, 68}},
                    {"Imagen", {10.5, 47, 0, 0}, "picDeclarante"},
                    {"Linea", {19, 45, 19, 68}},
                    {"Linea", {46, 45, 46, 53}},
                    {"Linea", {150, 45, 150, 53}},
                    {"Linea", {19, 53, 192, 53}},
                    {"Linea", {100, 53, 100, 60}},
                    {"Linea", {120, 53, 120, 60}},
                    {"Linea", {140, 53, 140, 60}},
                    {"Linea", {160, 53, 160, 60}},
                    {"Linea", {19, 60, 192, 60}},
                    {"Linea", {100, 60, 100, 68}},
                    {"Linea", {140, 60, 140, 68}},
                    {"TextoIzquierda", {21, 46}, "IFZ/NA / N.I.F/D.N.I."},
                    {"TextoIzquierda", {47, 46}, "Izen-abizenak edo Enpresaren izena / Apellidos y Nombre o Razón Social"},
                    {"TextoIzquierda", {151, 46}, "Operatzile zk. / Nº Emp. Oper."},
                    {"TextoIzquierda", {21, 54}, "Helbidea / Domicilio"},
                    {"TextoIzquierda", {101, 54}, "Zk./Nº"},
                    {"TextoIzquierda", {121, 54}, "Oina/Piso"},
                    {"TextoIzquierda", {141, 54}, "Aldea/Mano"},
                    {"TextoIzquierda", {161, 54}, "Telefonoa/Teléfono"},
                    {"TextoIzquierda", {21, 61}, "Udalerria / Municipio"},
                    {"TextoIzquierda", {101, 61}, "Probintzia / Provincia"},
                    {"TextoIzquierda", {141, 61}, "Posta kodea / Cód. Postal"},
                    {"TextoIzquierda", {22, 50}, "B12345674"},
                    {"TextoIzquierda", {47, 50}, "RECREATIVOS ÑANDÚ SL"},
                    {"TextoIzquierda", {151, 50}, "OB0042"},
                    {"TextoIzquierda", {21, 57}, "CL/ MAYOR"},
                    {"TextoIzquierda", {101, 57}, "12"},
                    {"TextoIzquierda", {121, 57}, "2"},
                    {"TextoIzquierda", {141, 57}, "IZ"},
                    {"TextoIzquierda", {161, 57}, "943 123456"},
                    {"TextoIzquierda", {21, 64}, "HARRIZURI/PEÑALBERA"},
                    {"TextoIzquierda", {101, 64}, "MADRID"},
                    {"TextoIzquierda", {141, 64}, "01001"},
                }));
}

TEST_F(Formulario073, ElDeclaranteSinNumeroNiTelefonoDejaSusCeldasVacias) {
    gDeclarante().Numero = 0;
    gDeclarante().Telepre = 0;
    gDeclarante().TelNum = 0;
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // A zero prints as nothing, not as 0, but the cell's text is still drawn and keeps its place
    // in the run. The telephone keeps the space that joins prefix and number, so its text is one
    // space and not empty.
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoIzquierda", {101, 57}, ""},
                                       {"TextoIzquierda", {121, 57}, "2"},
                                       {"TextoIzquierda", {141, 57}, "IZ"},
                                       {"TextoIzquierda", {161, 57}, " "}}));
}

TEST_F(Formulario073, MaquinaYLugarDeInstalacion) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // The X stands at 94 because the permit begins with B. The date 20040315 is printed day first
    // in Spanish.
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoIzquierda", {94, 74}, "X"},
                                       {"TextoCentrado", {141, 81, 52}, "B01234"},
                                       {"TextoCentrado", {141, 88, 52}, "M-123"},
                                       {"TextoCentrado", {141, 95, 52}, "SUPER FRUTAS"},
                                       {"TextoCentrado", {141, 102, 52}, "SR-99"},
                                       {"TextoCentrado", {141, 109, 52}, "15/03/2004"}}));
    // Machine, frame and place are compared as separate runs, so this test does not fix what may
    // be drawn between them.
    EXPECT_TRUE(ContieneTramo(pagina, {{"Recuadro", {20, 116, 192, 140}},
                                       {"Imagen", {22, 116, 5, 23}, "picInsLugar"}}));
    EXPECT_TRUE(ContieneTramo(pagina, {{"TextoIzquierda", {31, 121}, "12345678Z"},
                                       {"TextoIzquierda", {78, 121}, "BAR ARANA"},
                                       {"TextoIzquierda", {31, 128}, "PLAZA NUEVA"},
                                       {"TextoIzquierda", {101, 128}, "3"},
                                       {"TextoIzquierda", {114, 128}, "ARANA"},
                                       {"TextoIzquierda", {31, 136}, "LOIATXO/LOYACHO"},
                                       {"TextoIzquierda", {101, 136}, "60019"},
                                       {"TextoIzquierda", {141, 136}, "VALDORA"}}));
}

TEST_F(Formulario073, LaXDelTipoDeMaquinaSigueLaLetraDelPermiso) {
    const struct {
        const char* permiso;
        // Only a capital B puts the X at 94. Another letter, a lower-case b and an empty permit
        // all fall to 109, so the comparison is case-sensitive and an empty permit must not fail.
        double x;
    } casos[] = {{"B01234", 94}, {"C00001", 109}, {"", 109}, {"b01234", 109}};
    for (const auto& caso : casos) {
        gImprimir().NUMPER = QLatin1String(caso.permiso);
        const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
        const Primitiva* x = Unica(pagina, "TextoIzquierda", QStringLiteral("X"));
        // Ends the test before the pointer is used; the permit in the message tells which case
        // failed.
        ASSERT_NE(x, nullptr) << caso.permiso;
        // Compares the complete list of numbers, so an extra one would fail here, whereas
        // ContieneTramo would let it pass.
        EXPECT_EQ(x->numeros, (QList<double>{caso.x, 74})) << caso.permiso;
        EXPECT_TRUE(x->fuente.negrita);
    }
}

TEST_F(Formulario073, LiquidacionConImportesEnEspanol) {
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // Amounts are held in cents: 123456 prints as 1.234,56, 5 as 0,05, -250 as -2,50 and 100000000
    // as 1.000.000,00, while a zero surcharge leaves its text empty instead of 0,00. The five
    // amounts do not add up on purpose of the check: the total printed is the stored one, not a
    // sum of fee and surcharge.
    EXPECT_TRUE(ContieneTramo(pagina, {
                                          {"Recuadro", {20, 143, 30, 183}},
                                          {"Recuadro", {30, 143, 140, 159}},
                                          {"Recuadro", {30, 159, 192, 183}},
                                          {"Imagen", {21, 153, 0, 0}, "picLiquidacion"},
                                          {"Linea", {90, 143, 90, 159}},
                                          {"Linea", {95, 143, 95, 159}},
                                          {"Linea", {135, 159, 135, 183}},
                                          {"Linea", {140, 159, 140, 183}},
                                          {"Linea", {30, 151, 140, 151}},
                                          {"Linea", {30, 167, 192, 167}},
                                          {"Linea", {30, 175, 192, 175}},
                                          {"TextoIzquierda", {31, 145.5}, "Urteko tasa"},
                                          {"TextoIzquierda", {31, 148.5}, "Tasa anual"},
                                          {"TextoIzquierda", {92, 147}, "1"},
                                          {"TextoIzquierda", {31, 153.5}, "Erkidegoaren urteko errekargua "},
                                          {"TextoIzquierda", {31, 156.5}, "Recargo autonómico anual"},
                                          {"TextoIzquierda", {92, 155}, "2"},
                                          {"TextoIzquierda", {31, 161.5}, "Epealdiko Kuota"},
                                          {"TextoIzquierda", {31, 164.5}, "Cuota del período"},
                                          {"TextoIzquierda", {137, 163}, "3"},
                                          {"TextoIzquierda", {31, 169.5}, "Epealdiko errekargua"},
                                          {"TextoIzquierda", {31, 172.5}, "Recargo del período"},
                                          {"TextoIzquierda", {137, 171}, "4"},
                                          {"TextoDerecha", {130, 177.5}, "Ordaintzekoa, guztira"},
                                          {"TextoDerecha", {130, 180.5}, "Total a ingresar"},
                                          {"TextoIzquierda", {137, 179}, "5"},
                                          {"TextoDerecha", {135, 147}, "1.234,56"},
                                          {"TextoDerecha", {135, 155}, ""},
                                          {"TextoDerecha", {185, 163}, "0,05"},
                                          {"TextoDerecha", {185, 171}, "-2,50"},
                                          {"TextoDerecha", {185, 179}, "1.000.000,00"},
                                      }));
    EXPECT_TRUE(Unica(pagina, "TextoDerecha", QStringLiteral("Total a ingresar"))->fuente.negrita);
    // This 5 is the number of the total's box, not an amount: the caption beside it is bold and
    // the number must not be.
    EXPECT_FALSE(Unica(pagina, "TextoIzquierda", QStringLiteral("5"))->fuente.negrita);
    EXPECT_EQ(Unica(pagina, "TextoDerecha", QStringLiteral("0,05"))->fuente,
              (Fuente{QStringLiteral("Arial"), 8, true, false}));
}

// The system's locale in force before the program sets its language, as C
// (containers, xvfb-run) or en_US would give it.
class Formulario073ConLocaleDelSistema : public Pruebas::EntornoImpresion,
                                         public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which sets the program's language: the test is about
        // that language winning over a locale already in force. The base TearDown puts the
        // system's locale back.
        QLocale::setDefault(QLocale(QLatin1String(GetParam())));
        EntornoImpresion::SetUp();
    }
};

TEST_P(Formulario073ConLocaleDelSistema, LosImportesSalenConComaDecimalYPuntoDeMillares) {
    // The number format must be the same in both languages, unlike the dates, whose order changes.
    // Under en_US conventions the first amount would read 1,234.56, so a page that followed the
    // system's locale would fail.
    for (const char* idioma : {"C", "E"}) {
        Pruebas::IdiomaEnMemoria(QLatin1String(idioma));
        const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
        EXPECT_NE(Unica(pagina, "TextoDerecha", QStringLiteral("1.234,56")), nullptr) << idioma;
        EXPECT_NE(Unica(pagina, "TextoDerecha", QStringLiteral("-2,50")), nullptr) << idioma;
        EXPECT_NE(Unica(pagina, "TextoDerecha", QStringLiteral("1.000.000,00")), nullptr) << idioma;
    }
}

// GoogleTest allows only letters and digits in the names of parameterised cases, so en_US becomes
// enUS. The names must also stay distinct.
INSTANTIATE_TEST_SUITE_P(Sistemas, Formulario073ConLocaleDelSistema, ::testing::Values("C", "en_US"),
                         [](const auto& info) { return QString::fromLatin1(info.param).remove('_').toStdString(); });

TEST_F(Formulario073, FechaDePresentacionEnLosDosIdiomas) {
    const struct {
        const char* idioma;
        const char* tecleada;
        const char* impresa;
    } casos[] = {
        {"C", "15/01/2005", "2005/01/15ean /// 15/01/2005"},
        {"C", "01/03/2005", "2005/03/01ean /// 01/03/2005"},
        {"C", "11-03-2005", "2005/03/11n /// 11/03/2005"},
        {"C", "12/03/2005", "2005/03/12an /// 12/03/2005"},
        {"E", "2005/01/31", "2005/01/31n /// 31/01/2005"},
    };
    for (const auto& caso : casos) {
        // The language goes first, since the typed date only makes sense in that language's order.
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        gImprimir().FechaPresentacion = QLatin1String(caso.tecleada);
        const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
        // The printed date follows the two captions directly, so the whole signature box is
        // checked as one run.
        EXPECT_TRUE(ContieneTramo(pagina, {{"Recuadro", {30, 186, 192, 210}},
                                           {"Linea", {75, 200, 155, 200}},
                                           {"TextoIzquierda", {87, 190}, "Data / Fecha: "},
                                           {"TextoIzquierda", {93, 202}, "Sinadura eta zigilua / Sello y firma"},
                                           {"TextoIzquierda", {105, 190}, QString::fromUtf8(caso.impresa)}}))
            << caso.tecleada;
    }
}

TEST_F(Formulario073, UnaFechaDePermisoCeroImprimeLaFechaVaciaDelIdioma) {
    gImprimir().FECPER = 0;
    const QList<Primitiva> pagina = Dibujar(ImprimirQV::kBorrador, Formulario::F073);
    // The expected text is asked of gFecha() and not written out, so the test follows whatever the
    // current language uses for an empty date. It must appear just once among the centred texts.
    EXPECT_NE(Unica(pagina, "TextoCentrado", gFecha().fecVacia()), nullptr);
}

TEST_F(Formulario073, JustificanteYEtiquetaDeCadaCopia) {
    const struct {
        int tipo;
        const char* etiqueta;
    } casos[] = {{ImprimirQV::kBorrador, "ZIRRIBORROA / BORRADOR"},
                 {ImprimirQV::kAdministracion, "ADMINISTRAZIOARENTZAKO ALEA / EJEMPLAR PARA LA ADMINISTRACION"},
                 {ImprimirQV::kInteresado, "AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO"}};
    for (const auto& caso : casos) {
        const QList<Primitiva> pagina = Dibujar(caso.tipo, Formulario::F073);
        // front() needs a page with something on it, so an empty one ends the test here.
        ASSERT_FALSE(pagina.isEmpty());
        // The label has to be the very first primitive of the page: the tests of the copies
        // identify each copy by reading that one. Moving its drawing call would break them too.
        EXPECT_EQ(pagina.front().nombre, QStringLiteral("TextoCentrado"));
        EXPECT_EQ(pagina.front().numeros, (QList<double>{12, 235, 180}));
        EXPECT_EQ(pagina.front().texto, QLatin1String(caso.etiqueta));
        EXPECT_EQ(pagina.front().fuente, (Fuente{QStringLiteral("Arial"), 9, false, false}));
        // Drawn the same for each kind of copy, so the run sits inside the loop and is checked
        // three times. It covers the box's frames, picture and captions, and not a payment amount
        // or date.
        EXPECT_TRUE(ContieneTramo(
            pagina,
            {{"Recuadro", {10, 213, 30, 233}},
             {"Recuadro", {30, 213, 192, 233}},
             {"Imagen", {11, 214, 0, 0}, "picJustificante"},
             {"TextoCentrado", {30, 214, 167},
              "Ordainketa entitate laguntzaileetan egingo da(banku, aurrezki kutxa edo kreditu kooperatibetan)"},
             {"TextoCentrado", {30, 217, 167},
              "El ingreso se efectuará en Entidades Colaboradoras (bancos, cajas de ahorro o cooperativas de crédito)"},
             {"TextoIzquierda", {32, 230}, "Zigilua eta sinadurua / Sello y firma"},
             {"TextoIzquierda", {82, 230}, "Entitatearen gakoa /Clave entidad"},
             {"TextoIzquierda", {132, 230}, "Data / Fecha"},
             {"TextoIzquierda", {164, 230}, "Zenbatekoa / Importe"}}));
    }
}

}  // namespace
