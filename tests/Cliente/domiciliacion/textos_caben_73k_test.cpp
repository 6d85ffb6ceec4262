// Every caption of the form-73K windows fits its control in both languages.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"

namespace {

class Textos73K : public Pruebas::PruebaVentanas73K {
protected:
    // The captions that their controls cut, as "name: text".
    static QStringList Cortados(QWidget* ventana) {
        QStringList cortados;
        for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
            if (etiqueta->isVisible() && etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) > etiqueta->width())
                cortados << etiqueta->objectName() + ": " + etiqueta->text();
        for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
            const QString texto = QString(boton->text()).remove('&');
            if (boton->isVisible() && boton->fontMetrics().horizontalAdvance(texto) + 12 > boton->width())
                cortados << boton->objectName() + ": " + texto;
        }
        return cortados;
    }
};

TEST_F(Textos73K, CabenEnCastellanoYEnEuskera) {
    const int clave = Declaracion(2014, 1, "M", "21000418450200051332");
    for (int i = 0; i < 17; ++i) Declaracion(2015, 1, "A", "ES9121000418450200051332");
    Maquinas(clave, 17, "B");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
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
        Pulsar(maquinas, "cmdCerrarDec");
        ASSERT_NE(Lista(), nullptr);
        Pulsar(Lista(), "cmdCerrarDec");
        EXPECT_EQ(Lista(), nullptr);
    }
}

}  // namespace
