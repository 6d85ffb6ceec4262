#pragma once

#include <QString>

class QWidget;

namespace Intercambio {

// The file dialog of the export and import windows, opened on the transfer
// file `actual`: the path chosen, or `actual` again when the user cancels or
// gives a name without a folder.
QString ElegirFichero(QWidget* ventana, const QString& actual);

}  // namespace Intercambio
