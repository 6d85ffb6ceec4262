#include "orden_textos.h"

#include <QCollator>
#include <QLocale>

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

}  // namespace

int CompararTextos(const QString& a, const QString& b) { return Colador().compare(a, b); }

}  // namespace GeneralQV
