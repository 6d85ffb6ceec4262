/*
 * Holds the current language and converts dates between screen text and number. Both directions
 * end in LeerFecha: StringToLong builds its number from the checked parts, and LongToString checks
 * the text it has built before returning it. Until LeerIdioma or the IDI setter has run, idi_ is
 * empty and dates follow the year-first pattern. The store behind the language code is chosen at
 * its first use.
 */
#include "Cliente/shell/nucleo/cQVFecha.h"

#include <optional>

#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/traduccion_qt.h"

namespace {

struct PartesFecha {
    int anio;
    int mes;
    int dia;
};

bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The number that `largo` ASCII digits from `desde` make; none when any is no digit.
std::optional<int> Cifras(const QString& texto, int desde, int largo) {
    // Builds the value from left to right: "2024" goes through 2, 20 and 202 to 2024.
    int valor = 0;
    for (const QChar c : QStringView(texto).mid(desde, largo)) {
        if (!EsCifra(c))
            return std::nullopt;
        valor = valor * 10 + (c.unicode() - '0');
    }
    return valor;
}

// A century is a leap year only when 400 divides it: 2000 has a 29 February, 1900 has not.
bool EsBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

// Cuts and checks a date text once; the number is built from what was checked.
// A date is exactly the language's pattern, "dd/mm/yyyy" or "yyyy/mm/dd":
// whatever else the text held would be lost between the box and the form.
// Only the separators may be any character other than a digit.
std::optional<PartesFecha> LeerFecha(const QString& texto, bool castellano, int anioMinimo) {
    constexpr int kLargo = 10;
    if (texto.size() != kLargo)
        return std::nullopt;
    // In "05/03/2024" the separators stand at 2 and 5, in "2024/03/05" at 4 and 7.
    const int separador1 = castellano ? 2 : 4, separador2 = castellano ? 5 : 7;
    if (EsCifra(texto.at(separador1)) || EsCifra(texto.at(separador2)))
        return std::nullopt;
    const auto dia = castellano ? Cifras(texto, 0, 2) : Cifras(texto, 8, 2);
    const auto mes = castellano ? Cifras(texto, 3, 2) : Cifras(texto, 5, 2);
    const auto anio = castellano ? Cifras(texto, 6, 4) : Cifras(texto, 0, 4);
    if (!dia || !mes || !anio)
        return std::nullopt;
    // A year written with a leading zero (0999) is no four-digit year.
    if (*anio < 1000 || *anio < anioMinimo)
        return std::nullopt;
    // The month has to be in range before diasMes is worked out, because that choice gives 31 for
    // a month it does not name, 13 included.
    if (*dia < 1 || *dia > 31 || *mes < 1 || *mes > 12)
        return std::nullopt;
    const int diasMes = *mes == 2 ? (EsBisiesto(*anio) ? 29 : 28)
                        : (*mes == 4 || *mes == 6 || *mes == 9 || *mes == 11) ? 30
                                                                             : 31;
    if (*dia > diasMes)
        return std::nullopt;
    return PartesFecha{*anio, *mes, *dia};
}

}  // namespace

QString cQVFecha::IDI() const { return idi_; }

void cQVFecha::IDI(const QString& codigo) {
    // Storing comes first: if it raises an error, idi_, the offset and Qt's texts all keep the
    // earlier language.
    ModificarIdioma(codigo);
    idi_ = codigo;
    GeneralQV::IdiomaOffset = codigo == QLatin1String("E") ? 1000 : 0;
    GeneralQV::TraducirQt();
}

void cQVFecha::ModificarIdioma(const QString& codigo) { Almacen().Guardar(codigo.toStdString()); }

// Goes through the setter so that the offset and Qt's texts follow the code read; this also stores
// the same code back.
void cQVFecha::LeerIdioma() { IDI(QString::fromStdString(Almacen().Leer())); }

QString cQVFecha::fecVacia() const { return {}; }

std::int32_t cQVFecha::StringToLong(const QString& texto, std::int16_t anioMinimo) const {
    if (texto == fecVacia())
        return 0;
    const auto partes = LeerFecha(texto, idi_ == QLatin1String("C"), anioMinimo);
    if (!partes)
        return -1;
    // 5 March 2024 becomes 20240000 + 300 + 5 = 20240305, so the numbers sort in date order.
    return partes->anio * 10000 + partes->mes * 100 + partes->dia;
}

bool cQVFecha::EsFecha(const QString& texto, const QString& idioma, std::int16_t anioMinimo) const {
    const QString codigo = idioma.isEmpty() ? idi_ : idioma;
    // The empty text passes as a date, in step with StringToLong, which gives it 0 and not -1.
    if (texto == fecVacia())
        return true;
    return LeerFecha(texto, codigo == QLatin1String("C"), anioMinimo).has_value();
}

QString cQVFecha::LongToString(std::int32_t fecha, const QString& idioma) const {
    const QString codigo = idioma.isEmpty() ? idi_ : idioma;
    if (fecha < 1)
        return fecVacia();
    // 20240305 is cut into "2024", "03" and "05".
    const QString cifras = QString::number(fecha);
    const QString anio = cifras.left(4), mes = cifras.mid(4, 2), dia = cifras.right(2);
    const QString texto = codigo == QLatin1String("C") ? dia + '/' + mes + '/' + anio : anio + '/' + mes + '/' + dia;
    // A number that is no real date gives the empty text: 20240230 fails on its day, and 5 makes a
    // text that is too short. The minimum year of 0 leaves only LeerFecha's own limit of 1000.
    return EsFecha(texto, codigo, 0) ? texto : fecVacia();
}

QString cQVFecha::SufijoFecha(std::int16_t dia) const {
    // The ending follows the last sound of the day's Basque numeral: "ean" after a consonant, as
    // in "bat" or "bost", and "n" after the final "a" of "hamaika", 11, which also closes 31. A
    // day outside 1 to 31 gets no ending.
    switch (dia) {
    case 1: case 5: case 10: case 15: case 21: case 25: case 30:
        return QStringLiteral("ean");
    case 11: case 31:
        return QStringLiteral("n");
    default:
        return dia >= 2 && dia <= 29 ? QStringLiteral("an") : QString();
    }
}

void cQVFecha::PonerAlmacen(std::shared_ptr<AlmacenIdioma> almacen) { almacen_ = std::move(almacen); }

AlmacenIdioma& cQVFecha::Almacen() {
    // Made only when needed, so a store put in place beforehand keeps the server's from being
    // made; a null one brings it back at the next use.
    if (!almacen_)
        almacen_ = AlmacenIdiomaServidor();
    return *almacen_;
}

cQVFecha& gFecha() {
    static cQVFecha fecha;
    return fecha;
}
