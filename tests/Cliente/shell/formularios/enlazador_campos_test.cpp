/*
 * Checks which controls ComprobarModificaciones visits, in what order, and what it does with a
 * kind of record that has no table. The fixture registers a table whose `asignar` notes the codes
 * it receives and whose `marcarModificado` counts the marks. The tests put boxes in the window,
 * run the check and read those notes and the window's button count.
 */
#include "Cliente/shell/formularios/enlazador_campos.h"

#include <gtest/gtest.h>

#include "tests/Cliente/shell/formularios/ventana_enlazada.h"

namespace {

// Kinds of record of these tests only, apart from the program's.
constexpr std::int32_t kRegistroAnotado = 90;
constexpr std::int32_t kSinTabla = 91;

// A table that notes the codes it is given, in order, and keeps no field.
class EnlazadorTablas : public Pruebas::PruebaEnlazador {
protected:
    void SetUp() override {
        PruebaEnlazador::SetUp();
        GeneralQV::RegistrarTablaCampos(kRegistroAnotado,
                                        {.asignar =
                                             [this](const QString& codigo, const QString&) {
                                                 codigos.append(codigo);
                                                 // Empty text stands for the stored value, so a box
                                                 // holding "1" counts as changed and an empty one
                                                 // doesn't.
                                                 return GeneralQV::Campos::Texto(QString());
                                             },
                                         .marcarModificado = [this] { ++marcas; }});
    }
    QStringList codigos;
    int marcas = 0;
};

TEST_F(EnlazadorTablas, LosCodigosLleganEnElOrdenDeclaradoYSoloEsos) {
    QLineEdit* uno = ventana.caja("txtUno", "uno", "1");
    ventana.caja("txtDos", "dos", "2");
    QLineEdit* tres = ventana.caja("cnTres", "tres", "");
    GeneralQV::ComprobarModificaciones(kRegistroAnotado, &ventana);
    EXPECT_EQ(codigos, (QStringList{"UNO", "DOS", "TRES"}));  // the widget tree's order
    EXPECT_EQ(marcas, 2);                                     // the empty box changed nothing
    EXPECT_EQ(ventana.botones, 2);

    codigos.clear();
    // Declared against the order of creation and without `dos`, to show that the list sets both
    // the order and the choice.
    GeneralQV::DeclararControlesEnlazados(&ventana, {tres, uno});
    GeneralQV::ComprobarModificaciones(kRegistroAnotado, &ventana);
    EXPECT_EQ(codigos, (QStringList{"TRES", "UNO"}));
}

TEST_F(EnlazadorTablas, UnTipoSinTablaNoGuardaNiMarca) {
    ventana.caja("txtUno", "uno", "1");
    GeneralQV::ComprobarModificaciones(kSinTabla, &ventana);
    // With no table, a direct assignment gives back an Empty Variant.
    EXPECT_TRUE(GeneralQV::AsignarValorCampo(kSinTabla, "UNO", "1").EsEmpty());
    EXPECT_TRUE(codigos.isEmpty());
    EXPECT_EQ(ventana.botones, 0);
}

}  // namespace
