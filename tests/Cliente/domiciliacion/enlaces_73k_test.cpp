// The ways into and out of the form-73K list: the form choice, the declarant
// editor and back, the declarant chooser.

#include <gtest/gtest.h>

#include "Cliente/declaraciones/frmQVOptDecl.h"
#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"

namespace {

class Enlaces73K : public Pruebas::PruebaVentanas73K {};

TEST_F(Enlaces73K, LaEleccionDeFormularioAbreLaListaYElEditorDelDeclaranteVuelveAElla) {
    Declaracion(2014, 1, "B", "");
    GeneralQV::PuntosModales::Preparar("frmQVOptDecl", 1);
    frmQVOptDecl::Mostrar(principal);
    EXPECT_EQ(gGenDec().Declaracion, 1);
    QWidget* lista = Lista();
    ASSERT_NE(lista, nullptr);

    Pulsar(lista, "cmdDte");
    EXPECT_EQ(gDeclarante().Procedencia, 6);
    QWidget* editor = Tarea("frmQVDeclarante");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Lista(), nullptr);
    Pulsar(editor, "cmdCancelar");
    EXPECT_EQ(Tarea("frmQVDeclarante"), nullptr);
    lista = Lista();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(Fila(lista, "lsvDeclaraciones", 0).value(4), "Baja");

    // Salir leads to the declarant chooser.
    Pulsar(lista, "cmdCerrarDec");
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_NE(Tarea("frmQVListaDeclarantes"), nullptr);
}

}  // namespace
