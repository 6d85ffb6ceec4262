/*
 * Maps the face name and copies size, weight and slant into a QFont.
 */
#include "Cliente/impresion/fuentes.h"

namespace Fuentes {

QString CaraReal(const QString& cara) {
    if (cara == kArial) return kCaraArial;
    if (cara == kMsSansSerif) return kCaraEtiquetas;
    return cara;
}

QFont FuenteQt(const Fuente& fuente) {
    QFont qt(CaraReal(fuente.cara));
    // Takes a real number, so a size such as 8.25 points keeps its fraction.
    qt.setPointSizeF(fuente.puntos);
    qt.setBold(fuente.negrita);
    qt.setItalic(fuente.cursiva);
    qt.setHintingPreference(QFont::PreferNoHinting);
    qt.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    return qt;
}

}  // namespace Fuentes
