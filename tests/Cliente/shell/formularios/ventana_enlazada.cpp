/*
 * Makes the child controls of a bound test window, which owns them as their Qt parent.
 */
#include "ventana_enlazada.h"

namespace Pruebas {

QLineEdit* VentanaEnlazada::caja(const QString& nombre, const QString& tag, const QString& texto) {
    auto* c = new QLineEdit(texto, this);
    c->setObjectName(nombre);
    c->setProperty("Tag", tag);
    return c;
}

QRadioButton* VentanaEnlazada::opcion(const QString& nombre, const QString& tag, bool marcada) {
    auto* o = new QRadioButton(this);
    o->setObjectName(nombre);
    o->setProperty("Tag", tag);
    // Radio buttons with the same parent exclude one another by default; without this, checking
    // one would uncheck another.
    o->setAutoExclusive(false);
    o->setChecked(marcada);
    return o;
}

}  // namespace Pruebas
