#pragma once

#include <QString>

namespace GeneralQV {

// What the program is, as its About and splash windows say it.
inline QString DescripcionCastellano() {
    return QStringLiteral("El programa de ayuda del modelo 073 y 73K permite confeccionar las declaraciones "
                          "desde un ordenador personal.");
}
inline QString DescripcionEuskera() {
    return QStringLiteral("073 eta 73K ereduen laguntza-programak aitorpenak ordenagailu pertsonal batetik "
                          "egiteko aukera ematen du.");
}
inline QString TituloAcercaDe() { return QStringLiteral("Acerca de Tarvelo"); }

}  // namespace GeneralQV
