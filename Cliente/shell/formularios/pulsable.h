#pragma once

#include <functional>

class QWidget;

namespace GeneralQV {

// Makes a control that has no click of its own (a label, a read-only box)
// run `accion` when the left button is let go over it, with the hand pointer
// of a link.
void HacerPulsable(QWidget* control, std::function<void()> accion);

}  // namespace GeneralQV
