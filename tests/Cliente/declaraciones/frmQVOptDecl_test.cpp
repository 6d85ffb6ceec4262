/*
 * Checks the dialog that chooses between forms 073 and 73K, both by clicking in it directly and
 * through Mostrar with a prepared answer.
 */
#include "Cliente/declaraciones/frmQVOptDecl.h"

#include <QPushButton>
#include <QRadioButton>

#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

class ElegirFormulario : public Pruebas::PruebaVentanasDeclarantes {};

TEST_F(ElegirFormulario, Siempre073PrimeroYElegido73KSeAcepta) {
    Principal();
    // The second round shows that a new dialog starts at 073 again, although 73K was accepted in
    // the first.
    for (int vez = 0; vez < 2; ++vez) {
        frmQVOptDecl dialogo(MDIQV::Instancia());
        dialogo.show();
        EXPECT_EQ(dialogo.windowTitle(), "Opciones de generación de declaraciones");
        auto* opt73 = Hijo<QRadioButton>(&dialogo, "opt73");
        auto* opt73K = Hijo<QRadioButton>(&dialogo, "opt73K");
        EXPECT_EQ(opt73->text(), "Declaración 073");
        EXPECT_TRUE(opt73->isChecked());
        QTest::mouseClick(opt73K, Qt::LeftButton);
        EXPECT_FALSE(opt73->isChecked());
        QTest::mouseClick(Hijo<QPushButton>(&dialogo, "cmdAceptar"), Qt::LeftButton);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_EQ(dialogo.Eleccion(), 1);
    }
}

TEST_F(ElegirFormulario, CerrarPorElMarcoNoCambiaElFormularioNiAbreNada) {
    Principal();
    // Set to 1 beforehand, so that a reset to 0 on closing would show.
    gGenDec().Declaracion = 1;
    // The answer -1 stands for closing by the frame: the form stays as it was and no window opens.
    GeneralQV::PuntosModales::Preparar("frmQVOptDecl", -1);
    frmQVOptDecl::Mostrar(MDIQV::Instancia());
    EXPECT_EQ(gGenDec().Declaracion, 1);
    EXPECT_TRUE(Mensajes().isEmpty());
    EXPECT_EQ(TareasAbiertas(), 0);
}

}  // namespace
