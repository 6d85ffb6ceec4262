#include "seleccion_texto.h"

#include <QLineEdit>

namespace GeneralQV {

void SeleccionarTexto(QLineEdit* caja) { caja->setSelection(0, caja->text().size()); }

}  // namespace GeneralQV
