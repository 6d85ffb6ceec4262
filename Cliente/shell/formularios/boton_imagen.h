#pragma once

#include <QStyle>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace GeneralQV {

// The picture button beside a command button (picAceptar, picCancelar...):
// it is enabled exactly while its button is and a click on it clicks the
// button.
QToolButton* CrearBotonImagen(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen,
                              QAbstractButton* boton);

}  // namespace GeneralQV
