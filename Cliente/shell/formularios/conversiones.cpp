/*
 * Converts field values to and from what an edit box shows, replacing empty, zero or Null by a
 * default. Each function returns the value it was given when its case does not apply, and shares
 * no state with the others.
 */
#include "conversiones.h"

#include <QRegularExpression>
#include <QString>

#include "Comun/error_ejecucion.h"

namespace GeneralQV {

namespace {

using Comun::TipoVariant;
using Comun::Variant;

// Null is not empty here, so BC and BU hand it back unchanged.
bool esTextoVacio(const Variant& valor) {
    return valor.EsEmpty() || (valor.Tipo() == TipoVariant::String && valor.CStr().empty());
}

// Zero test of a number or of a text as the boxes show numbers and amounts
// ("0", "-0", "0,00", "1.234,50"); a text that is no number is error 13.
bool esCero(const Variant& valor) {
    if (valor.Tipo() == TipoVariant::String) {
        // At least one digit is required, so a lone comma or an empty text falls through to the
        // numeric conversion below.
        static const QRegularExpression kCifras(QStringLiteral("^[+-]?[0-9.,]*[0-9][0-9.,]*$"));
        const QString texto = QString::fromStdString(valor.CStr()).trimmed();
        // Any digit from 1 to 9 makes it nonzero, whichever mark is the decimal one: "0,00" is
        // zero, "1.234,50" is not.
        if (kCifras.match(texto).hasMatch()) return !texto.contains(QRegularExpression(QStringLiteral("[1-9]")));
    }
    return Variant(valor.CStr()).CDbl() == 0;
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
        // Null leaves before CDbl is asked for a number.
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
        return esCero(valor) ? Variant(std::string()) : valor;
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
