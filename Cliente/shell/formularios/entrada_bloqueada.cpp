/*
 * Swallows input to one window for the lifetime of an object. The constructor installs it as an
 * event filter on the application, so it sees events before their receivers do, and the destructor
 * removes it. If the window dies first, the QPointer turns null and events pass again.
 */
#include "entrada_bloqueada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace GeneralQV {

namespace {

bool EsEntradaDeUsuario(QEvent::Type tipo) {
    switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

EntradaBloqueada::EntradaBloqueada(QWidget* ventana) : ventana_(ventana ? ventana->window() : nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
}

EntradaBloqueada::~EntradaBloqueada() { QCoreApplication::instance()->removeEventFilter(this); }

bool EntradaBloqueada::eventFilter(QObject* objeto, QEvent* evento) {
    if (!ventana_ || !EsEntradaDeUsuario(evento->type()) || !objeto->isWidgetType()) return false;
    if (static_cast<QWidget*>(objeto)->window() != ventana_) return false;
    // Close events start out accepted, and Qt reads that flag to decide whether to close, so
    // swallowing alone would not refuse the request.
    evento->ignore();
    return true;
}

}  // namespace GeneralQV
