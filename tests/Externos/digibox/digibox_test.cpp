/*
 * Drives a numeric text box with real key, mouse and clipboard events and checks that it holds a
 * whole number from 0 to 32767 after each kind of edit. The fixture shows the box beside a plain
 * line edit, which serves to take the focus away. Text is set and read through named properties,
 * the way a form would do it, and undo has to step between numbers without stopping at an empty
 * text.
 */
#include "Externos/digibox/digibox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

class CajaNumerica : public ::testing::Test {
protected:
    void SetUp() override {
        auto* disposicion = new QVBoxLayout(&ventana);
        disposicion->addWidget(otra);
        disposicion->addWidget(caja);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        // Activation arrives asynchronously, and without an active window setFocus would give the
        // box no real focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        caja->setFocus();
    }
    QString texto() const { return caja->property("Text").toString(); }

    // Declared before the two boxes because their initialisers take its address as parent. As
    // their parent it also deletes them.
    QWidget ventana;
    QLineEdit* otra = new QLineEdit(&ventana);
    Digibox* caja = new Digibox(&ventana);
};

TEST_F(CajaNumerica, EmpiezaConUnNumero) { EXPECT_EQ(texto(), "0"); }

TEST_F(CajaNumerica, VaciadaQuedaUnCeroSeleccionadoQueLaSiguienteCifraSustituye) {
    caja->setProperty("Text", "123");
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    EXPECT_EQ(texto(), "0");
    // The zero is left selected, so typing 5 replaces it and gives "5".
    EXPECT_EQ(caja->property("SelLength").toInt(), 1);
    QTest::keyClicks(caja, "5");
    EXPECT_EQ(texto(), "5");
}

TEST_F(CajaNumerica, BorrarCifraACifraDejaUnCero) {
    caja->setProperty("Text", "123");
    // Two presses more than there are digits: deleting the remaining zero must bring it back.
    for (int i = 0; i < 5; ++i) QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(texto(), "0");
}

TEST_F(CajaNumerica, LasLetrasYLoQueSePasaDelMaximoNoEntran) {
    caja->setProperty("Text", "12");
    caja->setCursorPosition(2);
    QTest::keyClicks(caja, "a-b.");
    EXPECT_EQ(texto(), "12");
    caja->setProperty("Text", "3276");
    caja->setCursorPosition(4);
    // 32768 is one above the maximum, so the 8 is refused and "3276" stays; with a 7 it reaches
    // the limit exactly.
    QTest::keyClicks(caja, "8");
    EXPECT_EQ(texto(), "3276");
    QTest::keyClicks(caja, "7");
    EXPECT_EQ(texto(), "32767");
}

TEST_F(CajaNumerica, LoPegadoQueNoEsNumeroNoEntra) {
    caja->setProperty("Text", "4");
    // A refused paste must not delete the selection it would have replaced, so the 4 has to
    // survive.
    caja->selectAll();
    QApplication::clipboard()->setText("x9");
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texto(), "4");
    QApplication::clipboard()->setText("12");
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texto(), "12");
    // The clipboard is shared by the whole application, so it is emptied for the tests that
    // follow.
    QApplication::clipboard()->clear();
}

TEST_F(CajaNumerica, UnCeroDelanteSeVa) {
    caja->setCursorPosition(1);
    QTest::keyClicks(caja, "7");
    EXPECT_EQ(texto(), "7");
}

TEST_F(CajaNumerica, LoEscritoPorElProgramaQuedaComoNumero) {
    // Values set by the program are corrected rather than refused: blanks and leading zeros go,
    // 40000 drops to 32767, and negatives or non-numbers become 0.
    const std::pair<const char*, const char*> casos[] = {
        {"", "0"}, {"abc", "0"}, {" 7 ", "7"}, {"007", "7"}, {"3.0", "3"}, {"40000", "32767"}, {"-4", "0"}};
    for (auto [escrito, esperado] : casos) {
        caja->setProperty("Valor", escrito);
        EXPECT_EQ(texto(), esperado) << escrito;
        EXPECT_EQ(caja->property("Valor").toString(), texto());
    }
    // setText is not virtual, so this call through the base class passes by any version in
    // Digibox. The empty text must still turn into "0".
    static_cast<QLineEdit*>(caja)->setText("");
    EXPECT_EQ(texto(), "0");
}

TEST_F(CajaNumerica, SeleccionYAlineacionPorNombre) {
    caja->setProperty("Text", "1234");
    // Positions count from zero: start 1 with length 2 in "1234" selects "23".
    caja->setProperty("SelStart", 1);
    caja->setProperty("SelLength", 2);
    EXPECT_EQ(caja->selectedText(), "23");
    EXPECT_EQ(caja->property("SelStart").toInt(), 1);
    caja->setProperty("Alineacion", qint16{1});
    EXPECT_TRUE(caja->alignment() & Qt::AlignRight);
    EXPECT_EQ(caja->property("Alineacion").toInt(), 1);
    caja->setProperty("ValorGuardado", "1234");
    EXPECT_EQ(caja->property("ValorGuardado").toString(), "1234");
}

// Ctrl+Z brings back the number the box held before the user's edits, one
// Ctrl+Z for each edit, however the edit left the box (the empty text it
// turned into "0" is no step), and Ctrl+Shift+Z makes the edits again.
TEST_F(CajaNumerica, DeshacerDevuelveElNumeroAnterior) {
    struct Caso {
        const char* nombre;
        std::function<void()> editar;
        const char* editado;
        // Undo steps the edit is worth. Emptying and then typing takes two, from "12" to "0" to
        // "4", while deleting digit by digit is one.
        int ediciones;
    };
    auto tecla = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(caja, k, m); };
    const Caso casos[] = {
        {"tecleado sobre la selección", [&] { QTest::keyClicks(caja, "35"); }, "35", 1},
        {"vaciado con Supr", [&] { tecla(Qt::Key_Delete); }, "0", 1},
        {"vaciado con Supr y tecleado", [&] { tecla(Qt::Key_Delete); QTest::keyClicks(caja, "4"); }, "4", 2},
        {"borrado cifra a cifra", [&] { tecla(Qt::Key_End); tecla(Qt::Key_Backspace); tecla(Qt::Key_Backspace); }, "0", 1},
        {"cortado", [&] { tecla(Qt::Key_X, Qt::ControlModifier); }, "0", 1},
        {"pegado", [&] { QApplication::clipboard()->setText("8"); tecla(Qt::Key_V, Qt::ControlModifier); }, "8", 1},
        {"un cero delante", [&] { tecla(Qt::Key_Home); QTest::keyClicks(caja, "05"); }, "512", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case starts again from "12", fully selected, whatever the previous one left behind.
        caja->setProperty("Valor", "12");
        caja->selectAll();
        caso.editar();
        EXPECT_EQ(texto().toStdString(), caso.editado);
        for (int i = 0; i < caso.ediciones; ++i) tecla(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(texto().toStdString(), "12");
        for (int i = 0; i < caso.ediciones; ++i) tecla(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(texto().toStdString(), caso.editado);
    }
    QApplication::clipboard()->clear();
}

// The box's own menu undoes the same way.
TEST_F(CajaNumerica, ElMenuDeshaceIgual) {
    caja->setProperty("Valor", "12");
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    const QPoint centro = caja->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    // The menu has to open without waiting for a choice, or the lines below could not run to find
    // it.
    QCoreApplication::sendEvent(caja, &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The shortcut follows the caption after a tab, so only the part before it is compared. Using
    // Qt's own translation keeps the match valid in any language.
    for (QAction* accion : menu->actions())
        if (accion->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Undo")) accion->trigger();
    menu->close();
    EXPECT_EQ(texto().toStdString(), "12");
}

TEST_F(CajaNumerica, AvisaDelFocoYDelClic) {
    // The spies start after SetUp has given the box its focus, so they count only what happens
    // from here on.
    QSignalSpy obtiene(caja, &Digibox::ObtieneFoco);
    QSignalSpy pierde(caja, &Digibox::PierdeFoco);
    QSignalSpy pulsado(caja, &Digibox::Pulsado);
    otra->setFocus();
    EXPECT_EQ(pierde.count(), 1);
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_EQ(obtiene.count(), 1);
    EXPECT_EQ(pulsado.count(), 1);
}

}  // namespace
