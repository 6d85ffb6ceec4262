// Every caption of the declarant windows fits its control in both languages.

#include <QLabel>
#include <QPushButton>

#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/frmQVListaDeclarantes.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

class TextosDeclarantes : public Pruebas::PruebaVentanasDeclarantes {
protected:
    // The captions that their controls cut, as "name: text".
    static QStringList Cortados(QWidget* ventana) {
        QStringList cortados;
        for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
            if (etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) > etiqueta->width())
                cortados << etiqueta->objectName() + ": " + etiqueta->text();
        for (QPushButton* boton : ventana->findChildren<QPushButton*>()) {
            const QString texto = QString(boton->text()).remove('&');
            if (boton->fontMetrics().horizontalAdvance(texto) + 12 > boton->width())
                cortados << boton->objectName() + ": " + texto;
        }
        return cortados;
    }
};

TEST_F(TextosDeclarantes, CabenEnCastellanoYEnEuskera) {
    Declarante(Pruebas::NifConLetra(1), "UNO");
    Principal();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        gFecha().IDI(idioma);
        for (int modo : {0, 1}) {
            gListaDeclarantes().Modo = modo;
            frmQVListaDeclarantes::Mostrar();
            QWidget* elegidor = Tarea("frmQVListaDeclarantes");
            ASSERT_NE(elegidor, nullptr);
            EXPECT_EQ(Cortados(elegidor), QStringList{});
            elegidor->parentWidget()->close();
        }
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
