/*
 * Checks that GeneralQV::CajaDeEleccion keeps the mouse wheel from changing a combo box, and that
 * its second argument decides whether the arrow keys may. The tests start from a fresh box showing
 * the middle one of its entries, so a move either way would be seen. They look at both the text
 * shown and the count of picks.
 */
#include "Cliente/shell/formularios/caja_eleccion.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "tests/Cliente/shell/rueda_raton.h"

namespace {

// Three entries, the second shown; `activated` counted as the windows' picks are.
struct CajaDePrueba {
    CajaDePrueba() {
        caja.addItems({"2023", "2024", "2025"});
        caja.setCurrentIndex(1);
        caja.show();
    }
    QComboBox caja;
    // The spy listens before the constructor's body runs, yet setCurrentIndex there counts
    // nothing: Qt emits `activated` only for a user's pick.
    QSignalSpy elegidas{&caja, &QComboBox::activated};
};

TEST(CajaDeEleccion, LaRuedaMueveUnaCajaCorrienteYNoUnaDeEleccion) {
    // The wheel this test turns does change a plain box.
    CajaDePrueba corriente;
    Pruebas::GirarRueda(&corriente.caja, -1);
    EXPECT_EQ(corriente.caja.currentText(), "2025");
    EXPECT_EQ(corriente.elegidas.size(), 1);

    for (const bool conTeclado : {false, true}) {
        CajaDePrueba eleccion;
        GeneralQV::CajaDeEleccion(&eleccion.caja, conTeclado);
        Pruebas::GirarRueda(&eleccion.caja, -1);
        // A turn the other way: had it undone the first, the text would be 2024 again, but the
        // count would tell.
        Pruebas::GirarRueda(&eleccion.caja, 2);
        EXPECT_EQ(eleccion.caja.currentText(), "2024") << conTeclado;
        EXPECT_EQ(eleccion.elegidas.size(), 0) << conTeclado;
    }
}

TEST(CajaDeEleccion, SinTecladoSoloLasTeclasQueAbrenLaLista) {
    CajaDePrueba eleccion;
    GeneralQV::CajaDeEleccion(&eleccion.caja, false);
    eleccion.caja.setFocus();
    // The entries start with 2, so in a plain box that key would pick by keyboard search.
    for (const Qt::Key tecla : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_2})
        QTest::keyClick(&eleccion.caja, tecla);
    EXPECT_EQ(eleccion.caja.currentText(), "2024");
    EXPECT_EQ(eleccion.elegidas.size(), 0);
    QTest::keyClick(&eleccion.caja, Qt::Key_F4);
    EXPECT_TRUE(eleccion.caja.view()->isVisible());
    eleccion.caja.hidePopup();
}

TEST(CajaDeEleccion, ConTecladoLasFlechasEligen) {
    CajaDePrueba eleccion;
    GeneralQV::CajaDeEleccion(&eleccion.caja, true);
    eleccion.caja.setFocus();
    QTest::keyClick(&eleccion.caja, Qt::Key_Down);
    EXPECT_EQ(eleccion.caja.currentText(), "2025");
    EXPECT_EQ(eleccion.elegidas.size(), 1);
}

}  // namespace
