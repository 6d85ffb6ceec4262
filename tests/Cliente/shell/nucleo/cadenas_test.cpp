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
    for (const auto& t : textos)
        EXPECT_EQ(GeneralQV::CargarTextoExacto(t.identificador), QString::fromUtf8(t.texto)) << t.identificador;
}

TEST(TablaDeTextos, CargarTextoSumaElDesplazamientoDelIdioma) {
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::CargarTexto(29), "&Utzi");
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(GeneralQV::CargarTexto(29), "&Cancelar");
}

TEST(TablaDeTextos, UnIdentificadorSinTextoDaElTextoVacio) {
    // Texts kept in one language only, and numbers outside the table.
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::CargarTexto(180), QString());
    GeneralQV::IdiomaOffset = 0;
    EXPECT_EQ(GeneralQV::CargarTexto(180), QString::fromUtf8("Tasa anual"));
    for (int identificador : {0, 11, 152, 1107, 1153, 1154, 287, 2000, -5})
        EXPECT_EQ(GeneralQV::CargarTextoExacto(identificador), QString()) << identificador;
}

}  // namespace
