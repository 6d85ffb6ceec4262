/*
 * Works out the check character that a tax number should end in and compares it with the one
 * given. The normalised text picks the rule by its shape and first letter: a remainder by 23 or a
 * weighted digit sum. An unknown shape gives false, not an error.
 */
#include "identificacion_fiscal.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "Comun/nif.h"

namespace Koberdan {

namespace {

constexpr std::string_view kLetrasNif = "TRWAGMYFPDXBNJZSQVHLCKE";
constexpr std::string_view kLetrasCif = "JABCDEFGHI";

bool sonDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool esUna(char c, std::string_view letras) { return letras.find(c) != std::string_view::npos; }

// 12345678 leaves 14 when divided by 23, so its letter is Z.
char letraNif(std::string_view numero) { return kLetrasNif[std::stoul(std::string(numero)) % 23]; }

// Needs nine characters with digits in places 1 to 7. A1234567 adds 2+6+1+5 for the doubled digits
// and 2+4+6 for the rest: 26, so the control is 4.
bool cifValido(std::string_view t) {
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        int d = t[1 + i] - '0';
        // Digits in odd places (first, third...) count doubled, digit by digit.
        suma += (i % 2 == 0) ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    const int control = (10 - suma % 10) % 10;
    const char digito = static_cast<char>('0' + control);
    const char letra = kLetrasCif[control];
    if (esUna(t[0], "NPQRSW")) return t[8] == letra;
    if (esUna(t[0], "ABEH")) return t[8] == digito;
    return t[8] == letra || t[8] == digito;
}

}  // namespace

bool NifCifValido(const std::string& texto) {
    const std::string t = Comun::FormaNif(texto);
    if (t.size() != 9) return false;

    const std::string_view v(t);
    if (sonDigitos(v.substr(0, 8))) return v[8] == letraNif(v.substr(0, 8));
    if (!sonDigitos(v.substr(1, 7))) return false;
    // X, Y and Z count as a leading 0, 1 and 2.
    if (auto x = std::string_view("XYZ").find(v[0]); x != std::string_view::npos)
        return v[8] == letraNif(std::to_string(x) + std::string(v.substr(1, 7)));
    if (esUna(v[0], "KLM")) return v[8] == letraNif(v.substr(1, 7));
    if (esUna(v[0], "ABCDEFGHJNPQRSUVW")) return cifValido(v);
    return false;
}

}  // namespace Koberdan
