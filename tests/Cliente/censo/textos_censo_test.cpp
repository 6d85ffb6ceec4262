#include "Cliente/censo/comandos_censo.h"
#include "tests/Cliente/censo/censo_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace Pruebas {
namespace {

// Every text of the census windows shows whole, in both languages.
class TextosCenso : public PruebaVentanasCenso, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PruebaVentanasCenso::SetUp();
        if (GetParam()) Euskera();
        Censo(1, "BS0001");
        EjemploCensoTeorico(1);
    }
};

TEST_P(TextosCenso, NingunTextoQuedaCortado) {
    ComandosCenso::Censo();
    QWidget* lista = Tarea("frmQVListaCenso");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(TextosCortados(*lista), QStringList());
    Pulsar(lista, "cmdDatCenso");
    QWidget* editor = Tarea("frmQVCenso");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TextosCortados(*editor), QStringList());

    ComandosCenso::CensoTeorico(2014, 2);
    QWidget* teorico = Dialogo("frmQVCensoTeorico");
    ASSERT_NE(teorico, nullptr);
    EXPECT_EQ(TextosCortados(*teorico), QStringList());
    Pulsar(teorico, "cmdIncidencias");
    QWidget* incidencias = Dialogo("frmQVCensoIncidencia");
    ASSERT_NE(incidencias, nullptr);
    EXPECT_EQ(TextosCortados(*incidencias), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCenso, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Euskera" : "Castellano"; });

}  // namespace
}  // namespace Pruebas
