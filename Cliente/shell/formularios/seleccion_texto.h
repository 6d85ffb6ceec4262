#pragma once

class QLineEdit;
class QObject;

namespace GeneralQV {

// Selects the whole text of a box (a text box or the numeric box) when it gets the focus.
void SeleccionarTexto(QLineEdit* caja);

// The watcher that lets only the box with the focus show its selection, as
// the platform's boxes do: a box keeps what is selected in it when the focus
// leaves it, or when it is given a selection without the focus (one put off
// until the focus had moved on), but draws it only while it has the focus.
// An event filter for the whole application, which `padre` keeps.
QObject* CrearVigilanteSelecciones(QObject* padre);

}  // namespace GeneralQV
