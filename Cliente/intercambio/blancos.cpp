/*
 * Strips the blanks that fill a field by moving an index in from each end; a text of blanks alone
 * comes out empty.
 */
#include "blancos.h"

namespace Intercambio {

namespace {

constexpr QChar kBlanco = QLatin1Char(' ');

}  // namespace

QString SinBlancos(const QString& texto) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == kBlanco) ++inicio;
    return SinBlancosFinales(texto.mid(inicio));
}

QString SinBlancosFinales(const QString& texto) {
    qsizetype fin = texto.size();
    while (fin > 0 && texto.at(fin - 1) == kBlanco) --fin;
    return texto.left(fin);
}

}  // namespace Intercambio
