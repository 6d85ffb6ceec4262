/*
 * Drives the real message box and checks what it shows and which answer it returns. A queued
 * callback reads the open box, then performs the case's action, which ends the modal loop and lets
 * the call return.
 */
#include "Cliente/shell/mensajes/Mensaje.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Cliente/shell/mensajes/frmQVMsgBox.h"

namespace {

// Holds copies of the texts, because they are checked after the box has closed.
struct LoQueSeVio {
    bool cancelarVisible = false;
    QString icono, titulo, texto, aceptar;
};

// Answers the next message box with `accion` and reports what it showed.
std::int16_t preguntar(bool soloAceptar, const std::function<void(QDialog*)>& accion, LoQueSeVio& visto) {
    // Capturing by reference is sound because Mensaje does not return until the box has been
    // answered, so the locals outlive the callback.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<frmQVMsgBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        visto.cancelarVisible = caja->findChild<QPushButton*>("cmdCancelar")->isVisible();
        visto.icono = caja->findChild<QLabel*>("imgMsgBox")->property("Icono").toString();
        visto.titulo = caja->findChild<QLabel*>("lblTitulo")->text();
        visto.texto = caja->findChild<QPlainTextEdit*>("txtMensaje")->toPlainText();
        visto.aceptar = caja->findChild<QPushButton*>("cmdAceptar")->text();
        // Comes last because it closes the box; visibility in particular can only be read while
        // the box is on screen.
        accion(caja);
    });
    return GeneralQV::Mensaje("¿Desea eliminar?", "Declarantes", soloAceptar);
}

void pulsar(QDialog* caja, const char* boton) { caja->findChild<QPushButton*>(boton)->click(); }

}  // namespace

// The & in the button's text is Qt's mark for the keyboard shortcut, which text() returns along
// with the letters.
TEST(Mensaje, UnBotonConIconoDeInformacion) {
    LoQueSeVio visto;
    EXPECT_EQ(preguntar(true, [](QDialog* c) { pulsar(c, "cmdAceptar"); }, visto), 1);
    EXPECT_FALSE(visto.cancelarVisible);
    EXPECT_EQ(visto.icono, "informacion");
    EXPECT_EQ(visto.titulo, "Declarantes");
    EXPECT_EQ(visto.texto, "¿Desea eliminar?");
    EXPECT_EQ(visto.aceptar, "&Aceptar");
}

// Accepting gives 1. The cancel button, Escape and closing the window each give 2.
TEST(Mensaje, DosBotonesYCualquierCierreQueNoAceptaEsCancelar) {
    struct Caso {
        const char* nombre;
        std::function<void(QDialog*)> accion;
        std::int16_t esperado;
    };
    const Caso casos[] = {
        {"aceptar", [](QDialog* c) { pulsar(c, "cmdAceptar"); }, 1},
        {"cancelar", [](QDialog* c) { pulsar(c, "cmdCancelar"); }, 2},
        {"escape", [](QDialog* c) { QTest::keyClick(c, Qt::Key_Escape); }, 2},
        {"cerrar", [](QDialog* c) { c->close(); }, 2},
    };
    for (const auto& caso : casos) {
        GeneralQV::RespuestaMensaje = 1;  // an earlier answer must not carry over
        LoQueSeVio visto;
        EXPECT_EQ(preguntar(false, caso.accion, visto), caso.esperado) << caso.nombre;
        // The answer is both returned and left in the global, and the two must agree.
        EXPECT_EQ(GeneralQV::RespuestaMensaje, caso.esperado) << caso.nombre;
        EXPECT_TRUE(visto.cancelarVisible) << caso.nombre;
        EXPECT_EQ(visto.icono, "pregunta") << caso.nombre;
    }
}
