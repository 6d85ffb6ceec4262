#include "Cliente/shell/nucleo/cQVFecha.h"

#include <cmath>
#include <optional>

#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/traduccion_qt.h"
#include "Comun/error_ejecucion.h"
#include "Comun/variant.h"

namespace {

struct PartesFecha {
    int anio;
    int mes;
    int dia;
};

// A fixed-width part: a missing part reads 0, one that is no number fails.
std::optional<int> ParteFija(const QString& texto, int posicion, int largo) {
    const QString parte = texto.mid(posicion - 1, largo);
    if (parte.isEmpty())
        return 0;
    try {
        return Comun::Variant(parte.toStdString()).CInt();
    } catch (const Comun::ErrorEjecucion&) {
        return std::nullopt;
    }
}

// An open-ended part: the decimal number its first characters make, blanks
// skipped, rounded half to even; fails outside the 16-bit range.
std::optional<int> ParteAbierta(const QString& texto, int posicion) {
    std::string numero;
    bool digitos = false, punto = false, exponente = false;
    for (const QChar c : texto.mid(posicion - 1)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        const char a = c.toLatin1();
        const char anterior = numero.empty() ? '\0' : numero.back();
        if (c.isDigit() && a >= '0' && a <= '9') {
            digitos = true;
        } else if ((a == '+' || a == '-') && (numero.empty() || anterior == 'e')) {
        } else if (a == '.' && !punto && !exponente) {
            punto = true;
        } else if ((a == 'e' || a == 'E' || a == 'd' || a == 'D') && digitos && !exponente) {
            exponente = true;
            numero += 'e';
            continue;
        } else {
            break;
        }
        numero += a;
    }
    const double valor = digitos ? std::strtod(numero.c_str(), nullptr) : 0.0;
    const double redondeado = std::nearbyint(valor);
    if (!(redondeado >= -32768 && redondeado <= 32767))
        return std::nullopt;
    return static_cast<int>(redondeado);
}

bool EsBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

// Cuts and checks a date text once; the number is built from what was checked.
std::optional<PartesFecha> LeerFecha(const QString& texto, bool castellano, int anioMinimo) {
    const auto dia = castellano ? ParteFija(texto, 1, 2) : ParteAbierta(texto, 9);
    const auto mes = castellano ? ParteFija(texto, 4, 2) : ParteFija(texto, 6, 2);
    const auto anio = castellano ? ParteAbierta(texto, 7) : ParteFija(texto, 1, 4);
    if (!dia || !mes || !anio)
        return std::nullopt;
    if (QString::number(*anio).size() < 4 || *anio < anioMinimo)
        return std::nullopt;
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
    ModificarIdioma(codigo);
    idi_ = codigo;
    GeneralQV::IdiomaOffset = codigo == QLatin1String("E") ? 1000 : 0;
    GeneralQV::TraducirQt();
}

void cQVFecha::ModificarIdioma(const QString& codigo) { Almacen().Guardar(codigo.toStdString()); }

void cQVFecha::LeerIdioma() { IDI(QString::fromStdString(Almacen().Leer())); }

QString cQVFecha::fecVacia() const { return {}; }

std::int32_t cQVFecha::StringToLong(const QString& texto, std::int16_t anioMinimo) const {
    if (texto == fecVacia())
        return 0;
    const auto partes = LeerFecha(texto, idi_ == QLatin1String("C"), anioMinimo);
    if (!partes)
        return -1;
    return partes->anio * 10000 + partes->mes * 100 + partes->dia;
}

bool cQVFecha::EsFecha(const QString& texto, const QString& idioma, std::int16_t anioMinimo) const {
    const QString codigo = idioma.isEmpty() ? idi_ : idioma;
    if (texto == fecVacia())
        return true;
    return LeerFecha(texto, codigo == QLatin1String("C"), anioMinimo).has_value();
}

QString cQVFecha::LongToString(std::int32_t fecha, const QString& idioma) const {
    const QString codigo = idioma.isEmpty() ? idi_ : idioma;
    if (fecha < 1)
        return fecVacia();
    const QString cifras = QString::number(fecha);
    const QString anio = cifras.left(4), mes = cifras.mid(4, 2), dia = cifras.right(2);
    const QString texto = codigo == QLatin1String("C") ? dia + '/' + mes + '/' + anio : anio + '/' + mes + '/' + dia;
    return EsFecha(texto, codigo, 0) ? texto : fecVacia();
}

QString cQVFecha::SufijoFecha(std::int16_t dia) const {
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
    if (!almacen_)
        almacen_ = AlmacenIdiomaServidor();
    return *almacen_;
}

cQVFecha& gFecha() {
    static cQVFecha fecha;
    return fecha;
}
