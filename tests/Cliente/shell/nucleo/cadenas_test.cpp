/*
 * Checks the program's table of texts through its lookups, in Spanish and in Basque. A Basque text
 * has the number of its Spanish one plus 1000, as 28 "&Aceptar" and 1028 "&Ados" show.
 * CargarTextoExacto is given the full number, while CargarTexto and CargarTextoConDosPuntos add
 * GeneralQV::IdiomaOffset to the one they get. That offset is global, so each test that changes it
 * sets it back to 0 before it ends.
 */
#include "Cliente/shell/nucleo/cadenas.h"

#include <gtest/gtest.h>

#include "Cliente/shell/nucleo/idioma.h"

namespace {

struct Texto {
    int identificador;
    const char* texto;
};

// A few texts of each area of the program, to the letter: trailing and double
// blanks, quotes inside the text, accents and signs.
TEST(TablaDeTextos, GuardaLosTextosTalCual) {
    const Texto textos[] = {
        {28, "&Aceptar"},
        {1028, "&Ados"},
        {39, "1º Trimestre"},
        {1039, "1. hiruhilekoa"},
        {12, "Máquinas recreativas y de azar"},
        {93, "Ya existe una declaración con el mismo ejercicio, periodo y número de permiso para el declarante "
             "seleccionado"},
        {1093, "Lehenagotik ekitaldi, zergaldi eta baimen zenbaki  bereko aitorpen bat dago zuk hautatutako "
               "aitortzailearentzat"},
        {175, "El tipo de empresario no es correcto, debe ser 'B' o 'C' "},
        {1037, "Ekitaldia "},
        {1082, " urtea baino beranduagokoa izan behar da"},
        {214, "Una declaración con tipo de movimiento \"M\" no puede tener máquinas con el valor Alta / Baja en blanco."},
        {1215, "\"Aldaketa\" motako mugimendua duen aitorpen batek ezin du makinarik izan Alta/Baja balioa bete gabe "
               "duenik. Zerrenda ixten baduzu, aldaketak galdu egingo dira. Zerrenda itxi nahi al duzu? "},
        {1236, "Ezin zaio alta eman aldaketako mugimendua duen makina bati, harik eta makina guztiek   alta/baja "
               "zutabean zuria ez den balioa izan arte"},
        {123, " existe anteriormente. ¿Está seguro de querer reemplazarlo?"},
        {1122, "Adi! "},
        {266, "Buscando actualización..."},
        {1273, "Akatsa gertatu da eguneratze datuak berreskuratu edo irakurtzean "},
        {286, "Nº de puestos "},
        {170, "dd/mm/yyyy"},
        {1170, "yyyy/mm/dd"},
        {1267, "Ez dago bertsioari buruzko informaziorik eskura"},
    };
    // The literals are UTF-8, so they must go through fromUtf8 for accents and signs such as "º"
    // to compare equal. A failure prints the number and the loop goes on.
    for (const auto& t : textos)
        EXPECT_EQ(GeneralQV::CargarTextoExacto(t.identificador), QString::fromUtf8(t.texto)) << t.identificador;
}

// 29 is looked up as 29 + 1000 = 1029 in Basque and as 29 itself in Spanish.
TEST(TablaDeTextos, CargarTextoSumaElDesplazamientoDelIdioma) {
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::CargarTexto(29), "&Utzi");
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(GeneralQV::CargarTexto(29), "&Cancelar");
}

// A caption's colon follows its last word, though the text it comes from
// ends in blanks; the text itself keeps them.
TEST(TablaDeTextos, LosDosPuntosSiguenALaUltimaPalabra) {
    const struct {
        std::int16_t idioma;
        int identificador;
        const char* texto;
    } casos[] = {{1000, 37, "Ekitaldia:"}, {0, 37, "Ejercicio:"}, {0, 232, "Tipo de movimiento:"}, {1000, 38, "Zergaldia:"}};
    // With offset 1000, 37 leads to 1037, "Ekitaldia " in the table: the end blank goes before the
    // colon is added, giving "Ekitaldia:" and not "Ekitaldia :".
    for (const auto& caso : casos) {
        GeneralQV::IdiomaOffset = caso.idioma;
        EXPECT_EQ(GeneralQV::CargarTextoConDosPuntos(caso.identificador), QString::fromUtf8(caso.texto));
    }
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::CargarTexto(37), "Ekitaldia ");
    GeneralQV::IdiomaOffset = 0;
}

TEST(TablaDeTextos, UnIdentificadorSinTextoDaElTextoVacio) {
    // Texts kept in one language only, and numbers outside the table.
    GeneralQV::IdiomaOffset = 1000;
    // Here 1011 is looked up. An empty QString equals a null one, so the check holds for either.
    EXPECT_EQ(GeneralQV::CargarTexto(11), QString());
    EXPECT_EQ(GeneralQV::CargarTexto(8), QString::fromUtf8("Makinaren identifikazioa"));
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(GeneralQV::CargarTexto(8), QString::fromUtf8("Identificación de la máquina"));
    // The offset is 0 again and the numbers are full ones: gaps inside the table, then 2000 and a
    // negative, which must give an empty text and no error.
    for (int identificador : {0, 11, 152, 1107, 1153, 1154, 287, 2000, -5})
        EXPECT_EQ(GeneralQV::CargarTextoExacto(identificador), QString()) << identificador;
}

}  // namespace
