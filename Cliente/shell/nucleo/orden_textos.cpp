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
bool LetraODigito(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool LetrasYDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return LetraODigito(c.unicode()); });
}

bool LetrasYDigitos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return LetraODigito(static_cast<unsigned char>(c)); });
}

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int CompararTextos(const QString& a, const QString& b) {
    if (LetrasYDigitos(a) && LetrasYDigitos(b)) return a.compare(b, Qt::CaseInsensitive);
    return Colador().compare(a, b);
}

std::optional<int> CompararLetrasYDigitos(std::string_view a, std::string_view b) {
    // One pass over both: long lists in order compare every neighbour.
    const std::size_t comun = std::min(a.size(), b.size());
    int comparacion = 0;
    for (std::size_t i = 0; i < comun; ++i) {
        const char x = a[i], y = b[i];
        if (!LetraODigito(static_cast<unsigned char>(x)) || !LetraODigito(static_cast<unsigned char>(y)))
            return std::nullopt;
        if (comparacion == 0 && x != y)
            if (const char mx = Minuscula(x), my = Minuscula(y); mx != my) comparacion = mx < my ? -1 : 1;
    }
    if (!LetrasYDigitos(a.substr(comun)) || !LetrasYDigitos(b.substr(comun))) return std::nullopt;
    if (comparacion != 0) return comparacion;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace GeneralQV
