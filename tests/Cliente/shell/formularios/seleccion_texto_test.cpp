/*
 * Checks that SeleccionarTexto selects the whole content, called directly on a line edit and
 * through the focus signal of a Digibox.
 */
#include "Cliente/shell/formularios/seleccion_texto.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "Externos/digibox/digibox.h"

namespace {

TEST(SeleccionarTexto, SeleccionaTodoElTextoDeUnaCaja) {
    QLineEdit caja("ABC");
    // Starts from a cursor inside the text with nothing selected.
    caja.setCursorPosition(1);
    GeneralQV::SeleccionarTexto(&caja);
    EXPECT_EQ(caja.selectedText(), "ABC");
    EXPECT_EQ(caja.selectionStart(), 0);
}

TEST(SeleccionarTexto, LaCajaNumericaSeleccionaSuNumeroAlRecibirElFoco) {
    QWidget ventana;
    auto* otra = new QLineEdit(&ventana);
    auto* puestos = new Digibox(&ventana);
    auto* disposicion = new QVBoxLayout(&ventana);
    disposicion->addWidget(otra);
    disposicion->addWidget(puestos);
    // As the editors wire it.
    QObject::connect(puestos, &Digibox::ObtieneFoco, [puestos] { GeneralQV::SeleccionarTexto(puestos); });
    puestos->setProperty("Text", "25");
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // Focus reaches a widget only in the active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // Focus goes elsewhere first, so that puestos really gains it on the next line and emits its
    // signal.
    otra->setFocus();
    puestos->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(puestos->property("SelStart").toInt(), 0);
    EXPECT_EQ(puestos->property("SelLength").toInt(), 2);
}

}  // namespace
