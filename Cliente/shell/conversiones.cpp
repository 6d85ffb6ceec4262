/*
 * Swaps blank, zero or Null values for a default, in either direction between stored values and
 * what boxes show. Each function returns its argument unchanged when its case does not apply, so
 * the value's type may differ from one call to the next. Errors are rethrown with the function's
 * name as a tag.
 */
#include "conversiones.h"

#include <QLocale>
#include <QString>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

using Comun::TipoVariant;
using Comun::Variant;

// Null is not counted as blank, so BC and BU let it through. A text of spaces is not blank either.
bool esTextoVacio(const Variant& valor) {
    return valor.EsEmpty() || (valor.Tipo() == TipoVariant::String && valor.CStr().empty());
}

// Number read from a value; a text may also be an amount formatted in the
// Spanish way ("1.234,00"), as the boxes show amounts.
double comoNumero(const Variant& valor) {
    // The Spanish reading comes first: "0,00" gives 0, and "1.234,00" gives 1234. A text it
    // rejects, and any value that is not text, is converted from its string form below.
    if (valor.Tipo() == TipoVariant::String) {
        bool leido = false;
        double numero = QLocale(QLocale::Spanish, QLocale::Spain)
                            .toDouble(QString::fromStdString(valor.CStr()).trimmed(), &leido);
        if (leido) return numero;
    }
    return Variant(valor.CStr()).CDbl();
}

}  // namespace

Variant BC(const Variant& valor) {
    try {
        return esTextoVacio(valor) ? Variant(std::int16_t{0}) : valor;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.BC\n");
    }
}

Variant BU(const Variant& valor) {
    try {
        return esTextoVacio(valor) ? Variant(std::int16_t{1}) : valor;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.BU\n");
    }
}

Variant NU(const Variant& valor) {
    try {
        // Null leaves before the number is read. Empty and zero both become 1, so the result can
        // serve where zero is not allowed, as in a division.
        if (valor.EsNull()) return valor;
        if (valor.EsEmpty()) return Variant(std::int16_t{1});
        return valor.CDbl() == 0 ? Variant(std::int16_t{1}) : valor;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.NU\n");
    }
}

Variant CB(const Variant& valor) {
    try {
        if (valor.EsNull()) return valor;
        // Zero is shown as blank: 0 and "0,00" become an empty text, while "1.234,00" comes back
        // as it was, still a text.
        return comoNumero(valor) == 0 ? Variant(std::string()) : valor;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.CB\n");
    }
}

Variant NB(const Variant& valor) {
    try {
        return valor.EsNull() ? Variant(std::string()) : valor;
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.NB\n");
    }
}

}  // namespace GeneralQV
