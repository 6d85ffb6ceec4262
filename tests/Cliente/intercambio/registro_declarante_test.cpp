/*
 * Checks the 148-character text record that carries a declarant between databases, calling the
 * conversion functions directly with no window or database. Going out, a row of 18 elements is
 * turned into one line; coming back, a line is split into a table of values and field names.
 * Between the two lies the encoding, where the tests fix how characters outside the code page are
 * replaced and how texts are cut or padded. The language offset is global state, so the test that
 * changes it puts it back to 0 on each turn.
 */
#include <gtest/gtest.h>

#include "Cliente/intercambio/ExporacionQV.h"
#include "Cliente/intercambio/ImportacionQV.h"
#include "Cliente/intercambio/codificacion_ansi.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "tests/apoyo/errores.h"

namespace {

using Comun::Variant;

// A FilaDeclaranteLeida with every text empty and every number 0.
Variant FilaVacia() {
    Variant fila = Variant::Arreglo(0, 17);
    for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 15}) fila(k) = "";
    // Together the two lists cover indexes 0 to 17, so no element stays Empty. Tests start from
    // this row and change just the elements they are about.
    for (int k : {0, 7, 12, 13, 14, 16, 17}) fila(k) = std::int32_t{0};
    return fila;
}

}  // namespace

TEST(RegistroDeclarante, VacioDaBlancosYCeros) {
    const QString linea = ExporacionQV::RegistroDeclarante(FilaVacia());
    // The first 89 blanks are six text fields, 1 + 7 + 9 + 40 + 2 + 30. The later group of 9 is 2
    // + 2 + 2 + 3. Texts pad with blanks and numbers with zeros, so an unfilled field still holds
    // its width and the ones after it do not shift.
    EXPECT_EQ(linea, QString(89, ' ') + "00000" + QString(9, ' ') + "00" + "00000" + "000" + QString(25, ' ') +
                         "000" + "0000000");
    EXPECT_EQ(linea.size(), 148);
}

// The row and the line differ in order: element 2 is written at position 0 and element 1 after it.
// From element 3 on, both follow the same order.
TEST(RegistroDeclarante, CamposEnSuSitio) {
    Variant fila = FilaVacia();
    fila(1) = "OB12345";
    fila(2) = "B";
    fila(3) = "12345678Z";
    fila(4) = std::string(45, 'N');
    fila(5) = "CL";
    fila(6) = " MAYOR";
    fila(7) = std::int32_t{7};
    fila(8) = "A";
    fila(9) = "2";
    fila(10) = "3";
    fila(11) = "IZQ";
    // The numbers come in several integer widths on purpose; whichever type holds them, they are
    // padded with zeros, as 1234 becoming "01234" in a field of 5.
    fila(12) = std::uint8_t{1};
    fila(13) = std::int32_t{1234};
    fila(14) = std::uint8_t{7};
    fila(15) = "VALDORA";
    fila(16) = std::int16_t{0};
    fila(17) = std::int32_t{1234567};
    const QString linea = ExporacionQV::RegistroDeclarante(fila);
    ASSERT_EQ(linea.size(), 148);
    EXPECT_EQ(linea.mid(0, 1), "B");
    EXPECT_EQ(linea.mid(1, 7), "OB12345");
    EXPECT_EQ(linea.mid(8, 9), "12345678Z");
    EXPECT_EQ(linea.mid(17, 40), QString(40, 'N'));  // 45 characters cut to 40
    EXPECT_EQ(linea.mid(57, 2), "CL");
    EXPECT_EQ(linea.mid(59, 30), " MAYOR" + QString(24, ' '));  // leading blank kept
    EXPECT_EQ(linea.mid(89, 5), "00007");
    EXPECT_EQ(linea.mid(94, 2), "A ");
    EXPECT_EQ(linea.mid(96, 2), "2 ");
    EXPECT_EQ(linea.mid(98, 2), "3 ");
    EXPECT_EQ(linea.mid(100, 3), "IZQ");
    EXPECT_EQ(linea.mid(103, 2), "01");
    EXPECT_EQ(linea.mid(105, 5), "01234");
    EXPECT_EQ(linea.mid(110, 3), "007");
    EXPECT_EQ(linea.mid(113, 25), "VALDORA" + QString(18, ' '));
    EXPECT_EQ(linea.mid(138, 3), "000");
    EXPECT_EQ(linea.mid(141, 7), "1234567");
}

TEST(RegistroDeclarante, LosTextosSeAjustanAlJuegoDeCaracteresYSeCortanPorCaracteres) {
    // The text has 46 characters but 91 UTF-16 units. Cutting at 40 units before replacing would
    // keep only the "A" and nineteen and a half emoji, so the cut has to count characters.
    std::string caras = "A";
    for (int i = 0; i < 45; ++i) caras += "😀";
    const struct {
        std::string texto;
        QString nombre;  // the 40 characters of the name's field
    } casos[] = {
        {"ŁÓDŹ €", "?ÓD? €" + QString(34, ' ')},
        // Each character outside the basic plane is one "?" and counts once.
        {caras, "A" + QString(39, '?')},
    };
    for (const auto& caso : casos) {
        Variant fila = FilaVacia();
        fila(4) = caso.texto;
        EXPECT_EQ(ExporacionQV::RegistroDeclarante(fila).mid(17, 40), caso.nombre) << caso.texto;
    }
}

TEST(RegistroDeclarante, NumeroQueNoCabeEsUnError) {
    // Each value is just outside its field: six digits in 5, a negative number, three digits in 2
    // and eight digits in 7. The first pair is spelled out because it fixes the element type for
    // the braced ones after it.
    for (auto [campo, valor] : {std::pair{7, std::int32_t{100000}}, {13, -1}, {12, 100}, {17, 12345678}}) {
        Variant fila = FilaVacia();
        fila(3) = "12345678Z";
        fila(campo) = valor;
        try {
            ExporacionQV::RegistroDeclarante(fila);
            ADD_FAILURE() << campo;
        } catch (const Comun::ErrorEjecucion& error) {
            // The message has to carry the NIF, since an export handles many declarants and this
            // is how the user finds the one to correct.
            EXPECT_NE(error.Description.find("12345678Z"), std::string::npos) << error.Description;
        }
    }
}

TEST(RegistroDeclarante, ElMensajeDeUnNumeroQueNoCabeEstaEnElIdiomaDelPrograma) {
    Variant fila = FilaVacia();
    fila(3) = "12345678Z";
    // "-5" would fit in five characters, yet a negative number is refused, because the field takes
    // digits only.
    fila(7) = std::int32_t{-5};
    const std::pair<std::int16_t, const char*> casos[] = {
        {0, "El valor -5 del campo Numero del declarante 12345678Z no cabe en 5 cifras"},
        {1000, "12345678Z aitortzailearen Numero eremuko -5 balioa ez da 5 zifratan sartzen"}};
    for (const auto& [idioma, esperado] : casos) {
        GeneralQV::IdiomaOffset = idioma;
        EXPECT_EQ(Pruebas::DescripcionDeError([&] { ExporacionQV::RegistroDeclarante(fila); }), esperado);
        GeneralQV::IdiomaOffset = 0;
    }
}

// The expected form has nine characters, no blanks and a capital letter, with zeros added in
// front. For "0 123456S", dropping the inner blank leaves eight characters, so one zero is added;
// "123456S" needs two.
TEST(RegistroDeclarante, ElNifSeEscribeEnSuFormaUnica) {
    Variant fila = FilaVacia();
    for (const char* nif : {"00123456S", "123456S", " 123456s", "0 123456S"}) {
        fila(3) = nif;
        EXPECT_EQ(ExporacionQV::RegistroDeclarante(fila).mid(8, 9), "00123456S") << nif;
    }
}

TEST(CodificacionAnsi, Windows1252EnCualquierSistema) {
    EXPECT_EQ(Intercambio::CodificarAnsi("ÑñÁÉÍÓÚáéíóúÜüÇç€ºª"),
              QByteArray("\xD1\xF1\xC1\xC9\xCD\xD3\xDA\xE1\xE9\xED\xF3\xFA\xDC\xFC\xC7\xE7\x80\xBA\xAA"));
    // The bytes 80 to 9F are where Windows-1252 differs from Latin-1, so decoding them as Latin-1
    // would give control characters here instead of letters and the euro sign.
    EXPECT_EQ(Intercambio::DecodificarAnsi("\xD1\x80\x8A\x9F"), "Ñ€ŠŸ");
}

TEST(CodificacionAnsi, LoQueNoCabeEsUnaInterrogacionPorCaracter) {
    // Ł and ☃ are not in the code page; 😀 is one character of two UTF-16 units.
    EXPECT_EQ(Intercambio::AjustarAnsi("AŁ☃😀B"), "A???B");
    EXPECT_EQ(Intercambio::CodificarAnsi("AŁ😀"), "A??");
}

TEST(CodificacionAnsi, UnTextoSeCortaOSeRellenaASuAnchoYUnByteSueltoEsUnaInterrogacion) {
    // The width counts characters, not UTF-8 bytes, and -1 means neither cutting nor padding. Some
    // literals are split after a hexadecimal escape because a following "A" would be read as one
    // more hexadecimal digit.
    const struct {
        const char* utf8;
        qsizetype ancho;
        QByteArray bytes;
    } casos[] = {
        {"Ñ€", 4, "\xD1\x80  "},
        {"ÑANDÚ", 3, "\xD1" "AN"},
        // A byte that starts no character, and a character cut at the end.
        {"\xFF" "A\xC3", -1, "?A?"},
        {"", 2, "  "},
    };
    for (const auto& caso : casos) {
        // The buffer starts with a byte of its own to show that the function appends and keeps
        // what was there.
        QByteArray bytes("x");
        Intercambio::AnadirAnsi(bytes, caso.utf8, caso.ancho);
        EXPECT_EQ(bytes, "x" + caso.bytes) << caso.utf8;
    }
}

TEST(DesglosarRegistro, CadaCampoEnSuFilaConSuNombre) {
    const QString linea = "C" "OC54321" "12345678Z" + QString("EMPRESA").leftJustified(40) + "AV" +
                          QString("SOL").leftJustified(30) + "00012" "B " "1 " "2 " "DCH" "60" "60001" "007" +
                          QString("MUNI").leftJustified(25) + "945" "1234567";
    const Variant registro = ImportacionQV::DesglosarRegistro(linea);
    // The table follows the order of the result, which starts with the NIF although the line
    // starts with the company type. Column 1 holds the name and column 0 the text as cut, blanks
    // and leading zeros included. A null value marks a long padded text that the loop does not
    // compare.
    const char* esperados[][2] = {{"NIF", "12345678Z"}, {"EmpOpe", "OC54321"}, {"TipoEmp", "C"},
                                  {"Nombre", nullptr},  {"Siglas", "AV"},      {"ViaPublica", nullptr},
                                  {"Numero", "00012"},  {"Letra", "B "},       {"Escalera", "1 "},
                                  {"Piso", "2 "},       {"Mano", "DCH"},       {"Provincia", "60"},
                                  {"CP", "60001"},      {"CM", "007"},         {"Municipio", nullptr},
                                  {"Prefijo", "945"},   {"Telefono", "1234567"}};
    for (int k = 1; k <= 17; ++k) {
        EXPECT_EQ(registro(k, 1).CStr(), esperados[k - 1][0]);
        if (esperados[k - 1][1]) {
            EXPECT_EQ(registro(k, 0).CStr(), esperados[k - 1][1]) << k;
        }
    }
    EXPECT_EQ(registro(4, 0).CStr(), QString("EMPRESA").leftJustified(40).toStdString());
    // Fields are numbered from 1, so row 0 exists but stays Empty.
    EXPECT_TRUE(registro(0, 0).EsEmpty());
}

// With a single character in the line, the fields beyond its end must still come out at full
// width, 7 blanks for the last and 40 for the name, not shortened or failing.
TEST(DesglosarRegistro, UnaLineaCortaSeLeeComoRellenaDeBlancos) {
    const Variant registro = ImportacionQV::DesglosarRegistro("B");
    EXPECT_EQ(registro(3, 0).CStr(), "B");
    EXPECT_EQ(registro(17, 0).CStr(), "       ");
    EXPECT_EQ(registro(4, 0).CStr(), std::string(40, ' '));
}
