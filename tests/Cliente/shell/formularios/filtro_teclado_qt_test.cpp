/*
 * Checks the key filter on a real QLineEdit, through the routes by which text gets in: typing,
 * Ctrl+V, the context menu and a drop. The fixture shows a focused box; a test installs one rule
 * on it, sends the events and compares the text that remains. Pasted or dropped text is expected
 * to lose the refused characters, not to be refused whole.
 */
#include "Cliente/shell/formularios/filtro_teclado_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// The key code is 0, so only the event's text carries the character; it serves for letters such as
// ñ.
void teclear(QLineEdit& caja, const QString& caracter) {
    QKeyEvent pulsar(QEvent::KeyPress, 0, Qt::NoModifier, caracter);
    QKeyEvent soltar(QEvent::KeyRelease, 0, Qt::NoModifier, caracter);
    QApplication::sendEvent(&caja, &pulsar);
    QApplication::sendEvent(&caja, &soltar);
}

class FiltroTeclado : public ::testing::Test {
protected:
    void SetUp() override {
        caja.show();
        QApplication::setActiveWindow(&caja);
        caja.setFocus();
    }
    void TearDown() override { QApplication::clipboard()->clear(); }

    QLineEdit caja;
};

TEST_F(FiltroTeclado, LoTecleadoPasaEnMayusculasYLoDemasNo) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaCaracterAceptable());
    // The @, the apostrophe and the # are dropped, and so is the á below, while ñ and ç pass as
    // capitals.
    QTest::keyClicks(&caja, "ab@c1'#");
    teclear(caja, "ñ");
    teclear(caja, "á");
    teclear(caja, "ç");
    EXPECT_EQ(caja.text(), "ABC1ÑÇ");
    QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_EQ(caja.text(), "ABC1Ñ");
}

TEST_F(FiltroTeclado, LoPegadoConElTecladoSigueLaMismaRegla) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaCaracterAceptable());
    caja.setText("XY");
    // Only the X is selected: the paste takes its place as "AÑ BC", without the @, the line break
    // and the quote, and the Y stays behind it.
    caja.setSelection(0, 1);
    QApplication::clipboard()->setText("a@ñ b\n\"c");
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.text(), "AÑ BCY");
}

TEST_F(FiltroTeclado, LoPegadoDesdeElMenuSigueLaMismaRegla) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaNaturales());
    QApplication::clipboard()->setText("1a2-3");
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), caja.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&caja, &menu);
    auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(abierto, nullptr);
    QAction* pegar = nullptr;
    // The caption may carry the shortcut after a tab, hence startsWith.
    for (QAction* accion : abierto->actions())
        if (accion->text().startsWith(QLineEdit::tr("&Paste"))) pegar = accion;
    ASSERT_NE(pegar, nullptr);
    // Triggered while the menu is still open, since the action belongs to it.
    pegar->trigger();
    abierto->close();
    EXPECT_EQ(caja.text(), "123");
}

TEST_F(FiltroTeclado, LoSoltadoSigueLaMismaRegla) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaCaracterAceptable());
    QMimeData datos;
    datos.setText("x{y}");
    // A drop reaches the box only after the drag entered it.
    QDragEnterEvent entrar(QPoint(1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&caja, &entrar);
    QDropEvent soltar(QPointF(1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&caja, &soltar);
    EXPECT_EQ(caja.text(), "XY");
}

TEST_F(FiltroTeclado, ElPermisoPegadoSeFiltraCaracterACaracter) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaPermiso(0));
    caja.setMaxLength(6);
    // The 1 and the 2 are dropped because a letter must come first; once the B is in, the 3 and
    // the 4 are valid. So each character is judged by what was accepted before it.
    QApplication::clipboard()->setText("12b34");
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.text(), "B34");

    caja.clear();
    // The 6 and the 7 no longer fit in the six characters set above.
    QApplication::clipboard()->setText("c1234567");
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.text(), "C12345");
}

TEST_F(FiltroTeclado, LasLetrasDelPermisoBSoloEnLaPrimeraPosicion) {
    GeneralQV::FiltroTeclado::Instalar(&caja, GeneralQV::ReglaNaturalesSegunPosicion([] { return QStringLiteral("B"); }));
    // The G is a valid letter too, but it arrives in third place and is dropped.
    QTest::keyClicks(&caja, "S1G2");
    EXPECT_EQ(caja.text(), "S12");
}

}  // namespace
