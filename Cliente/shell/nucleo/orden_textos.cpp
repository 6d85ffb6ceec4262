#include "orden_textos.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace GeneralQV {

namespace {

// Made once: a collator is costly to make and lists compare many times.
const QCollator& Colador() {
    static const QCollator colador = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return colador;
}

// Letters and digits of ASCII alone (a NIF, a permit) fall in this order as
// their codes do once the case is put aside: long lists of them need not
// wait for the collator.
bool LetrasYDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    });
}

}  // namespace

int CompararTextos(const QString& a, const QString& b) {
    if (LetrasYDigitos(a) && LetrasYDigitos(b)) return a.compare(b, Qt::CaseInsensitive);
    return Colador().compare(a, b);
}

}  // namespace GeneralQV
