#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace GeneralQV {

// The busy state of a window while a command runs and lets pending messages
// run so the screen redraws: for as long as the object lives, user input
// (mouse, keys, wheel) to the window that holds `ventana` and every request
// to close it is dropped, not kept for later. Windows of their own, such as
// a message box that the command shows, take input as usual.
class EntradaBloqueada : public QObject {
public:
    explicit EntradaBloqueada(QWidget* ventana);
    ~EntradaBloqueada() override;
    EntradaBloqueada(const EntradaBloqueada&) = delete;
    EntradaBloqueada& operator=(const EntradaBloqueada&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> ventana_;
};

}  // namespace GeneralQV
