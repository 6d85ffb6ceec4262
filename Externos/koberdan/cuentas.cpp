/*
 * Checks Spanish bank account codes and IBANs. An IBAN is cleaned of spaces, tested as a whole by
 * its remainder mod 97, and then cut into the four parts of the account code, which go through the
 * same function as an account given in parts. That function tests the form first, then on request
 * the two check digits and the entity's row in the bank list, and returns the code of the first
 * test that fails.
 */
#include "cuentas.h"

#include <algorithm>
#include <cctype>

#include "Comun/error_ejecucion.h"

namespace Koberdan {

namespace {

std::string sinBlancosAlrededor(const std::string& s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

bool digitos(const std::string& s, std::size_t longitud) {
    return s.size() == longitud &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Check digit of the account code: the weighted sum mod 11, with 10 read as 1 and 11 as 0.
int digitoControl(const std::string& cifras) {
    static const int kPesos[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    // The weights align to the right: the 8 digits of entity and office start at weight 4, the 10
    // of the number at weight 1. More than 10 digits would make the subtraction wrap round.
    const std::size_t desde = 10 - cifras.size();
    int suma = 0;
    for (std::size_t i = 0; i < cifras.size(); ++i) suma += (cifras[i] - '0') * kPesos[desde + i];
    // 12345678 sums to 231, a multiple of 11, so d is 11 and the digit 0; 12340001 sums to 81,
    // remainder 4, digit 7.
    const int d = 11 - suma % 11;
    return d == 11 ? 0 : d == 10 ? 1 : d;
}

enum class Entidad { NoListada, NoColaboradora, Colaboradora };

Entidad buscarEntidad(const Comun::Variant& lista, const std::string& entidad) {
    if (lista.EsNull() || lista.EsEmpty()) return Entidad::NoListada;
    if (!lista.EsArreglo() || lista.Dimensiones() != 2)
        Comun::LanzarError(Comun::Errores::TiposNoCoinciden, "La lista de bancos no es una tabla", "Koberdan");
    // Rows run along the second dimension; column 0 holds the code, column 1 whether it
    // collaborates. The first matching row decides, and codes compare as text, so leading zeros
    // count.
    for (int fila = lista.LBound(2); fila <= lista.UBound(2); ++fila) {
        const Comun::Variant& codigo = lista(0, fila);
        if (codigo.EsEmpty() || codigo.EsNull() || sinBlancosAlrededor(codigo.CStr()) != entidad) continue;
        const Comun::Variant& colabora = lista(1, fila);
        return !colabora.EsNull() && colabora.CDbl() != 0 ? Entidad::Colaboradora : Entidad::NoColaboradora;
    }
    return Entidad::NoListada;
}

// The remainder of a long digit string divided by 97, one digit at a time.
int restoEntre97(const std::string& cifras) {
    int resto = 0;
    // Taking the remainder at each step keeps the value below 970, where 26 digits would not fit a
    // 64-bit integer: 1428 goes 1, 14, 45, 70.
    for (char c : cifras) resto = (resto * 10 + (c - '0')) % 97;
    return resto;
}

}  // namespace

std::int16_t ComprobarCuenta(const Comun::Variant& listaBancos, const std::string& entidadDada,
                             const std::string& oficinaDada, const std::string& digitosDados,
                             const std::string& numeroDado, bool comprobarDigitos, bool comprobarEntidad) {
    const std::string entidad = sinBlancosAlrededor(entidadDada), oficina = sinBlancosAlrededor(oficinaDada),
                      dc = sinBlancosAlrededor(digitosDados), numero = sinBlancosAlrededor(numeroDado);
    // Twenty zeros need their own test, as their check digits, 0 and 0, would come out right.
    if (!digitos(entidad, 4) || !digitos(oficina, 4) || !digitos(dc, 2) || !digitos(numero, 10) ||
        entidad + oficina + dc + numero == std::string(20, '0'))
        return CodigoCuenta::MalFormada;
    if (comprobarDigitos) {
        if (dc[0] - '0' != digitoControl(entidad + oficina)) return CodigoCuenta::PrimerDigitoErroneo;
        if (dc[1] - '0' != digitoControl(numero)) return CodigoCuenta::SegundoDigitoErroneo;
    }
    if (comprobarEntidad) {
        switch (buscarEntidad(listaBancos, entidad)) {
            case Entidad::NoListada: return CodigoCuenta::EntidadDesconocida;
            case Entidad::NoColaboradora: return CodigoCuenta::EntidadNoColaboradora;
            case Entidad::Colaboradora: break;
        }
    }
    return CodigoCuenta::Valida;
}

bool ComprobarIban(const Comun::Variant& listaBancos, const std::string& ibanDado, bool comprobarDigitos,
                   bool comprobarEntidad) {
    std::string iban;
    for (unsigned char c : ibanDado)
        if (c != ' ') iban += static_cast<char>(std::toupper(c));
    if (iban.size() != 24 || iban.compare(0, 2, "ES") != 0 || !digitos(iban.substr(2), 22)) return false;
    // Country and check digits go to the end, each letter as its number (E 14, S 28).
    if (restoEntre97(iban.substr(4) + "1428" + iban.substr(2, 2)) != 1) return false;
    // Past the four leading characters, the account code divides into 4, 4, 2 and 10 digits.
    return ComprobarCuenta(listaBancos, iban.substr(4, 4), iban.substr(8, 4), iban.substr(12, 2),
                           iban.substr(14, 10), comprobarDigitos, comprobarEntidad) <= 0;
}

}  // namespace Koberdan
