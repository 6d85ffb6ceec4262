#pragma once

// The ways a user changes the text of an edit box, for the tests that check
// that each of them reaches what the program checks and stores.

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

#include <iterator>

namespace Pruebas::Edicion {

enum class Forma {
    Tecleada,
    PegadaConElMenu,
    PegadaConControlV,
    PegadaConMayusculasInsertar,
    PegadaConElBotonCentral,
    Soltada,
    Cortada,
    Deshecha,
    BorradaConElMenu,
};

inline constexpr Forma kFormas[] = {Forma::Tecleada,         Forma::PegadaConElMenu,
                                    Forma::PegadaConControlV, Forma::PegadaConMayusculasInsertar,
                                    Forma::PegadaConElBotonCentral, Forma::Soltada,
                                    Forma::Cortada,          Forma::Deshecha,
                                    Forma::BorradaConElMenu};

inline const char* Nombre(Forma forma) {
    static const char* const kNombres[] = {"Tecleada", "PegadaConElMenu", "PegadaConControlV",
                                           "PegadaConMayusculasInsertar", "PegadaConElBotonCentral", "Soltada",
                                           "Cortada", "Deshecha", "BorradaConElMenu"};
    static_assert(std::size(kNombres) == std::size(kFormas));
    return kNombres[static_cast<int>(forma)];
}

// A key with modifiers as the keyboard gives it: Ctrl with a letter carries
// its control character, Shift+Insert no text at all.
inline void Orden(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores, const QString& texto = {}) {
    QKeyEvent pulsada(QEvent::KeyPress, tecla, modificadores, texto);
    QKeyEvent soltada(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(control, &pulsada);
    QCoreApplication::sendEvent(control, &soltada);
}
inline void Control(QWidget* control, char letra) {
    Orden(control, static_cast<Qt::Key>(Qt::Key_A + (letra - 'A')), Qt::ControlModifier, QString(QChar(letra - 'A' + 1)));
}

// Types into a control as a user does, once it has the focus: a key press and
// release with its text for each character, accented letters included.
inline void Teclear(QWidget* control, const QString& texto) {
    control->setFocus();
    for (const QChar c : texto)
        Orden(control, static_cast<Qt::Key>(c.unicode() < 0x80 ? c.toUpper().unicode() : 0), Qt::NoModifier, QString(c));
}

// Empties the box with the keyboard: the whole text selected, then Delete.
inline void Vaciar(QLineEdit* caja) {
    caja->setFocus();
    caja->selectAll();
    Orden(caja, Qt::Key_Delete, Qt::NoModifier);
}

// Runs the entry of the box's own context menu with Qt's caption (its
// entries have no object names), as a click on it does.
inline void OrdenDelMenu(QLineEdit* caja, const QString& titulo) {
    const QPoint centro = caja->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    QCoreApplication::sendEvent(caja, &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << caja->objectName().toStdString();
    bool hallada = false;
    for (QAction* accion : menu->actions())
        if (accion->text().section(QLatin1Char('\t'), 0, 0) == titulo) {
            hallada = true;
            accion->trigger();
        }
    menu->close();
    EXPECT_TRUE(hallada) << titulo.toStdString();
}

// Drags `texto` from elsewhere and drops it in the middle of the box.
inline void Soltar(QLineEdit* caja, const QString& texto) {
    QMimeData datos;
    datos.setText(texto);
    const QPoint centro = caja->rect().center();
    QDragEnterEvent entrada(centro, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja, &entrada);
    QDropEvent soltada(QPointF(centro), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(caja, &soltada);
}

// The box with `texto` and its last character once more, that character
// selected; a box of that length shows one more for the moment, as when the
// program shows a longer value.
inline void ConUnoDeMasSeleccionado(QLineEdit* caja, const QString& texto) {
    if (texto.size() >= caja->maxLength()) caja->setMaxLength(static_cast<int>(texto.size()) + 1);
    caja->setFocus();
    caja->selectAll();
    Teclear(caja, texto + texto.right(1));
    caja->setSelection(static_cast<int>(texto.size()), 1);
}

// Brings the box to `texto` in that way: whatever comes first, its last
// change is made that way. Where the platform has no selection to paste
// with the middle button, the middle click pastes nothing and the box keeps
// what it showed.
inline void Editar(QLineEdit* caja, Forma forma, const QString& texto) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    const int maximo = caja->maxLength();
    caja->setFocus();
    // What the window does on the focus' arrival (a selection it puts off) is done first.
    QCoreApplication::processEvents();
    switch (forma) {
        case Forma::Tecleada:
            caja->selectAll();
            Teclear(caja, texto);
            break;
        case Forma::PegadaConElMenu:
            portapapeles->setText(texto);
            caja->selectAll();
            OrdenDelMenu(caja, QLineEdit::tr("&Paste"));
            break;
        case Forma::PegadaConControlV:
            portapapeles->setText(texto);
            caja->selectAll();
            Control(caja, 'V');
            break;
        case Forma::PegadaConMayusculasInsertar:
            portapapeles->setText(texto);
            caja->selectAll();
            Orden(caja, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Forma::PegadaConElBotonCentral:
            if (portapapeles->supportsSelection()) {
                Vaciar(caja);
                portapapeles->setText(texto, QClipboard::Selection);
            }
            QTest::mouseClick(caja, Qt::MiddleButton, {}, caja->rect().center());
            break;
        case Forma::Soltada:
            Vaciar(caja);
            Soltar(caja, texto);
            break;
        case Forma::Cortada:
            ConUnoDeMasSeleccionado(caja, texto);
            Control(caja, 'X');
            break;
        case Forma::Deshecha:
            caja->selectAll();
            Teclear(caja, texto);
            Vaciar(caja);
            Control(caja, 'Z');
            break;
        case Forma::BorradaConElMenu:
            ConUnoDeMasSeleccionado(caja, texto);
            OrdenDelMenu(caja, QLineEdit::tr("Delete"));
            break;
    }
    if (caja->maxLength() > maximo && caja->text().size() <= maximo) caja->setMaxLength(maximo);
}

}  // namespace Pruebas::Edicion
