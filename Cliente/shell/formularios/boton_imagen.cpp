/*
 * Makes a small picture button that stands in for another button. A click on the picture is passed
 * to the real button, and a mirror object copies the real button's enabled state to the picture.
 */
#include "boton_imagen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QToolButton>

#include "controles.h"

namespace GeneralQV {

namespace {

// Lives as the picture's child and follows its button's enabled state.
class Espejo : public QObject {
public:
    Espejo(QToolButton* imagen, QAbstractButton* boton) : QObject(imagen), imagen_(imagen) {
        boton->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // The button has already changed when this event arrives, so isEnabled gives the new
        // state.
        if (evento->type() == QEvent::EnabledChange) imagen_->setEnabled(static_cast<QWidget*>(objeto)->isEnabled());
        // False lets the event go on to the button, which still has to react to it.
        return false;
    }

private:
    QToolButton* imagen_;
};

}  // namespace

QToolButton* CrearBotonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen,
                              QAbstractButton* boton) {
    auto* picture = CrearControl<QToolButton>(padre, nombre);
    picture->setIcon(QApplication::style()->standardIcon(imagen));
    picture->setAutoRaise(true);
    picture->setFocusPolicy(Qt::NoFocus);
    // The mirror hears only later changes, so the starting state is copied here.
    picture->setEnabled(boton->isEnabled());
    // Owned by the picture and deleted with it, which also removes the event filter.
    new Espejo(picture, boton);
    // With the button as context, the connection ends when the button is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(picture, &QToolButton::clicked, boton, [boton] {
        if (boton->isEnabled()) boton->click();
    });
    return picture;
}

}  // namespace GeneralQV
