#pragma once

#include <QString>

class QWidget;

namespace GeneralQV {

// Opens the topic (a page such as "cap.htm") of the help of the current
// language in the help window, owned by `ventana`; nothing happens when the
// page is missing.
void EjecutarAyuda(const QString& tema, QWidget* ventana);

}  // namespace GeneralQV
