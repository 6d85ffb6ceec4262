#pragma once

#include <QFont>
#include <QString>

#include "Cliente/impresion/pagina.h"

namespace Fuentes {

// The faces that the forms name, drawn with faces that this system has.
// "Arial": Liberation Sans, its metric-compatible free face. "MS Sans Serif"
// (the labels): a sans face of the same widths, so that every label keeps to
// its cell as the forms were measured for.
inline const QString kArial = QStringLiteral("Arial");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kCaraArial = QStringLiteral("Liberation Sans");
inline const QString kCaraEtiquetas = QStringLiteral("Liberation Sans");

// The face that draws a face of the forms; any other name is drawn with it
// unchanged.
QString CaraReal(const QString& cara);

// The Qt font of a page font, with its face mapped and no substitution or
// hinting left to the platform, so that the printer and the measures agree.
QFont FuenteQt(const Fuente& fuente);

}  // namespace Fuentes
