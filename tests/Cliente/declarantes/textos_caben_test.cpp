// Every caption of the declarant windows fits its control in both languages.

#include <QLabel>
#include <QPushButton>

#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

class TextosDeclarantes : public Pruebas::PruebaVentanasDeclarantes {
protected:
    // The controls whose text does not show whole.
    static QStringList Cortados(QWidget* ventana) {
        return Pruebas::TextosCortados(*ventana);
    }
};

// Opens both windows in both languages, since a caption that fits in one may be cut in the other.
// The stored declarant gives the chooser a row to show.
TEST_F(TextosDeclarantes, CabenEnCastellanoYEnEuskera) {
    Declarante(Pruebas::NifConLetra(1), "UNO");
    Principal();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // The language is switched before Mostrar, so the captions measured are those of this
        // pass.
        gFecha().IDI(idioma);
        for (int modo : {0, 1}) {
            gListaDeclarantes().Modo = modo;
            frmQVListaDeclarantes::Mostrar();
            QWidget* elegidor = Tarea("frmQVListaDeclarantes");
            ASSERT_NE(elegidor, nullptr);
            EXPECT_EQ(Cortados(elegidor), QStringList{});
            // Closed before the next Mostrar, so that the following mode is measured on a window
            // opened for it.
            elegidor->parentWidget()->close();
        }
        // Modo 2 is a new declarant; it is set before InicializaDatos, which prepares the data
        // that the editor then shows.
        gDeclarante().Modo = 2;
        gDeclarante().InicializaDatos();
        frmQVDeclarante::Mostrar();
        QWidget* editor = Tarea("frmQVDeclarante");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Cortados(editor), QStringList{});
        editor->parentWidget()->close();
    }
}

}  // namespace
