// Every caption of the form-73K windows fits its control in both languages.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"

namespace {

class Textos73K : public Pruebas::PruebaVentanas73K {
protected:
    // The controls whose text does not show whole.
    static QStringList Cortados(QWidget* ventana) {
        return Pruebas::TextosCortados(*ventana);
    }
};

// Fills both lists, with 18 declarations and 17 machines, mixes 20-digit accounts with
// 24-character IBANs, and gives the declarant accented capitals, so the captions are checked with
// the windows populated.
TEST_F(Textos73K, CabenEnCastellanoYEnEuskera) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    for (int i = 0; i < 17; ++i) Declaracion(2015, 1, "A", "ES9121000418450200051332");
    Maquinas(clave, 17, "B");
    gDeclarante().Nombre = QStringLiteral("ÁLAMO ÑANDÚ ÉXITO");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The language is set before the windows open, and both are opened anew on each pass.
        gFecha().IDI(idioma);
        gListaDeclaraciones().SelCSCI = clave;
        ASSERT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        QWidget* lista = Lista();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(Cortados(lista), QStringList{});
        Pulsar(lista, "cmdMaquinas");
        QWidget* maquinas = ListaMaquinas();
        ASSERT_NE(maquinas, nullptr);
        EXPECT_EQ(Cortados(maquinas), QStringList{});
        // Closing the machine list leads back to the declaration list, which must close too before
        // the next language starts.
        Pulsar(maquinas, "cmdCerrarDec");
        ASSERT_NE(Lista(), nullptr);
        Pulsar(Lista(), "cmdCerrarDec");
        EXPECT_EQ(Lista(), nullptr);
    }
}

}  // namespace
