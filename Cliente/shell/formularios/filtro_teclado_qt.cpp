/*
 * Puts text on its way into a line edit through a key rule first. The event filter sorts the box's
 * events, and typed, pasted, dropped and composed text all meet in insertarFiltrado, which
 * consults the rule one character at a time and inserts what it returns. Returning true from the
 * filter keeps the box from also inserting the raw text; false leaves the event to the box. The
 * rule factories wrap key functions, some of which change the key in place, into callables that
 * return it.
 */
#include "filtro_teclado_qt.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace GeneralQV {

ReglaTeclado ReglaCaracterAceptable() {
    return [](char32_t tecla, const EstadoCaja&) { return CaracterAceptable(tecla); };
}

ReglaTeclado ReglaNaturales() {
    return [](char32_t tecla, const EstadoCaja&) {
        // Flag -1 rules out the permit letters, which need flag 0, so only digits and backspace
        // survive.
        Keypress_Naturales(tecla, -1, QString());
        return tecla;
    };
}

ReglaTeclado ReglaNaturalesSegunPosicion(std::function<QString()> tipoEmpresa) {
    return [tipoEmpresa = std::move(tipoEmpresa)](char32_t tecla, const EstadoCaja& caja) {
        // The start of a selection counts as the position, so a letter can replace a fully
        // selected text just as it can open an empty box.
        Keypress_Naturales(tecla, static_cast<std::int16_t>(caja.inicioSeleccion), tipoEmpresa());
        return tecla;
    };
}

ReglaTeclado ReglaPermiso(std::int16_t bandera) {
    return [bandera](char32_t tecla, const EstadoCaja& caja) {
        Keypress_Permiso(tecla, caja, bandera);
        return tecla;
    };
}

namespace {

EstadoCaja estadoDe(const QLineEdit* caja) {
    // The caret may stand at either end of a selection, so the start is asked for explicitly:
    // "bcd" selected in "abcde" gives start 1 and length 3.
    if (caja->hasSelectedText())
        return {caja->text(), caja->selectionStart(), static_cast<int>(caja->selectedText().size())};
    return {caja->text(), caja->cursorPosition(), 0};
}

// Control characters (Enter, Tab, Escape, Ctrl+letter) are commands, not text.
bool esOrden(char32_t c) { return c != kRetroceso && (c < 0x20 || c == 0x7f); }

}  // namespace

FiltroTeclado::FiltroTeclado(QLineEdit* caja, ReglaTeclado regla)
    : QObject(caja), caja_(caja), regla_(std::move(regla)) {}

FiltroTeclado* FiltroTeclado::Instalar(QLineEdit* caja, ReglaTeclado regla) {
    auto* filtro = new FiltroTeclado(caja, std::move(regla));
    caja->installEventFilter(filtro);
    return filtro;
}

void FiltroTeclado::insertarFiltrado(const QString& texto) {
    for (char32_t c : texto.toUcs4()) {
        // The state is read afresh for each character because the previous insert may have moved
        // the caret and replaced the selection. Pasting "12" over a selected text shows the rule a
        // selection for "1" and a caret at 1 for "2".
        char32_t usar = regla_(c, estadoDe(caja_));
        if (usar != 0 && usar != kRetroceso) caja_->insert(QString::fromUcs4(&usar, 1));
    }
}

bool FiltroTeclado::teclaPulsada(QKeyEvent* evento) {
    // Must come before the control-character test: Ctrl+V carries a control character as its text
    // and would otherwise go to the box, which would paste unfiltered.
    if (evento->matches(QKeySequence::Paste)) {
        insertarFiltrado(QGuiApplication::clipboard()->text());
        return true;
    }
    const QList<uint> caracteres = evento->text().toUcs4();
    if (caracteres.isEmpty() || esOrden(caracteres.front())) return false;
    // For backspace the rule only gives leave; returning false lets the box do the deleting.
    if (caracteres.size() == 1 && caracteres.front() == kRetroceso)
        return regla_(kRetroceso, estadoDe(caja_)) != kRetroceso;
    insertarFiltrado(evento->text());
    return true;
}

void FiltroTeclado::mostrarMenuContextual(QContextMenuEvent* evento) {
    // The box's own menu, with its paste going through the rule.
    QMenu* menu = caja_->createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* accion : menu->actions()) {
        // Known by Qt's own (translated) caption, without its shortcut.
        if (accion->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
        // Without this the box's own paste would run as well and insert the unfiltered text.
        QObject::disconnect(accion, &QAction::triggered, caja_, nullptr);
        connect(accion, &QAction::triggered, this, [this] { insertarFiltrado(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(evento->globalPos());
}

bool FiltroTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    // A box being destroyed is a QLineEdit no longer when ~QWidget sends it
    // its last events (a FocusOut): the cast then gives nothing.
    if (qobject_cast<QLineEdit*>(objeto) != caja_ || caja_->isReadOnly()) return false;
    switch (evento->type()) {
        case QEvent::KeyPress:
            return teclaPulsada(static_cast<QKeyEvent*>(evento));
        case QEvent::ContextMenu:
            mostrarMenuContextual(static_cast<QContextMenuEvent*>(evento));
            return true;
        case QEvent::Drop: {
            auto* soltar = static_cast<QDropEvent*>(evento);
            if (!soltar->mimeData()->hasText()) return false;
            caja_->deselect();
            caja_->setCursorPosition(caja_->cursorPositionAt(soltar->position().toPoint()));
            insertarFiltrado(soltar->mimeData()->text());
            // Reports a copy even if a move was proposed, so that the source does not delete text
            // of which the rule may have refused a part.
            soltar->setDropAction(Qt::CopyAction);
            soltar->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // X11's middle-button paste of the primary selection.
            auto* raton = static_cast<QMouseEvent*>(evento);
            QClipboard* portapapeles = QGuiApplication::clipboard();
            // Platforms without a primary selection leave the middle button to the box.
            if (raton->button() != Qt::MiddleButton || !portapapeles->supportsSelection()) return false;
            caja_->deselect();
            insertarFiltrado(portapapeles->text(QClipboard::Selection));
            return true;
        }
        case QEvent::InputMethod: {
            auto* metodo = static_cast<QInputMethodEvent*>(evento);
            // An empty commit means composition is still under way; the box displays it, and the
            // rule sees the text once it is committed.
            if (metodo->commitString().isEmpty()) return false;
            insertarFiltrado(metodo->commitString());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace GeneralQV
