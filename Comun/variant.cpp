/*
 * Implements the value that holds a scalar, a text or an array, with its conversions, array access
 * and comparison. CDbl is the centre of the numeric side: the integer conversions, CBool and the
 * comparison of numbers fall back on it, so its treatment of Empty, Null, Boolean and text reaches
 * them too. Arrays keep their elements in one flat vector, and posicion turns checked indexes into
 * a place in it. What cannot be done is reported by raising an error, not by a return value.
 */
#include "variant.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "error_ejecucion.h"

namespace Comun {

// A long list is memory more than anything: keep a value this small.
static_assert(sizeof(Variant) == 24);

// The vector holds exactly the product of the lengths of the dimensions in use, and whatever
// changes a bound must resize it too, because posicion checks indexes against the bounds alone. A
// fresh one is 0 To -1, which is empty.
struct Variant::Arreglo_ {
    int dimensiones = 1;
    int lb[2] = {0, 0};
    int ub[2] = {-1, -1};
    std::vector<Variant> elementos;

    // Both bounds count: 1 To 3 gives 3, and 0 To -1 gives 0.
    std::size_t largo(int d) const { return ub[d] < lb[d] ? 0 : static_cast<std::size_t>(ub[d] - lb[d] + 1); }
};

void Variant::BorrarArreglo::operator()(Arreglo_* a) const { delete a; }

namespace {

// These helpers do not return, which is why switch cases below can end in a call to one without a
// break or a return.
[[noreturn]] void desbordamiento() { LanzarError(Errores::Desbordamiento, "Desbordamiento"); }
[[noreturn]] void noCoinciden() { LanzarError(Errores::TiposNoCoinciden, "No coinciden los tipos"); }
[[noreturn]] void usoDeNull() { LanzarError(Errores::UsoNoValidoDeNull, "Uso no válido de Null"); }
[[noreturn]] void fueraDeIntervalo() {
    LanzarError(Errores::SubindiceFueraDeIntervalo, "El subíndice está fuera del intervalo");
}

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// A number written as text: blanks around it, an optional sign, digits with an
// optional decimal point and exponent. Anything else is no number.
bool textoANumero(std::string_view texto, double& resultado) {
    std::size_t i = 0, f = texto.size();
    while (i < f && esBlanco(texto[i])) ++i;
    while (f > i && esBlanco(texto[f - 1])) --f;
    bool negativo = false;
    // from_chars accepts no plus sign, so the sign is consumed here and applied to the result at
    // the end.
    if (i < f && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    std::size_t inicio = i, digitos = 0;
    while (i < f && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i, ++digitos;
    if (i < f && texto[i] == '.') {
        ++i;
        while (i < f && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i, ++digitos;
    }
    // Stops a lone sign or point, and also "inf" and "nan", which from_chars would take as
    // numbers.
    if (digitos == 0) return false;
    if (i < f && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        if (i < f && (texto[i] == '+' || texto[i] == '-')) ++i;
        std::size_t exp = i;
        while (i < f && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i;
        if (exp == i) return false;
    }
    if (i != f) return false;
    double v = 0;
    auto [fin, ec] = std::from_chars(texto.data() + inicio, texto.data() + f, v);
    // Well written but beyond a double, such as "1e999": this is an overflow, not a type mismatch.
    if (ec == std::errc::result_out_of_range) desbordamiento();
    if (ec != std::errc() || fin != texto.data() + f) return false;
    resultado = negativo ? -v : v;
    return true;
}

template <typename T>
T enteroEnIntervalo(double v) {
    // NaN would pass both range comparisons below, as they are false for it, and converting it to
    // an integer is undefined.
    if (std::isnan(v)) desbordamiento();
    double r = std::nearbyint(v);  // half to even under the default rounding mode
    // The range is tested after rounding: for an Integer, 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        desbordamiento();
    return static_cast<T>(r);
}

bool igualesSinMayusculas(std::string_view a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

Variant Variant::Null() {
    Variant v;
    v.valor_ = nullptr;
    return v;
}

Variant Variant::Arreglo(int lb, int ub) {
    Variant v;
    PunteroArreglo a(new Arreglo_);
    a->lb[0] = lb;
    a->ub[0] = ub;
    a->elementos.resize(a->largo(0));
    v.valor_ = std::move(a);
    return v;
}

Variant Variant::Arreglo(int lb0, int ub0, int lb1, int ub1) {
    auto largo = [](int lb, int ub) { return ub < lb ? std::size_t{0} : static_cast<std::size_t>(ub - lb + 1); };
    // The vector is sized before any array exists, hence the local copy of the length rule. Every
    // element starts as Empty.
    return Arreglo(lb0, ub0, lb1, ub1, std::vector<Variant>(largo(lb0, ub0) * largo(lb1, ub1)));
}

Variant Variant::Arreglo(int lb0, int ub0, int lb1, int ub1, std::vector<Variant> elementos) {
    PunteroArreglo a(new Arreglo_);
    a->dimensiones = 2;
    a->lb[0] = lb0;
    a->ub[0] = ub0;
    a->lb[1] = lb1;
    a->ub[1] = ub1;
    // Columns 0 To 2 by rows 0 To 1 need exactly 6 elements; with fewer, a valid index would read
    // past the vector.
    if (elementos.size() != a->largo(0) * a->largo(1)) fueraDeIntervalo();
    a->elementos = std::move(elementos);
    Variant v;
    v.valor_ = std::move(a);
    return v;
}

Variant::Variant(const Variant& otro) { *this = otro; }

Variant& Variant::operator=(const Variant& otro) {
    if (this == &otro) return *this;
    // Copying the structure copies its vector, and so each element through this same operator:
    // nested arrays are duplicated as well.
    if (auto* a = std::get_if<PunteroArreglo>(&otro.valor_))
        valor_ = PunteroArreglo(new Arreglo_(**a));
    else
        std::visit(
            [this](const auto& x) {
                // The array pointer cannot be copied, so the assignment must not even be compiled
                // for it; that case was handled above.
                if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, PunteroArreglo>) valor_ = x;
            },
            otro.valor_);
    return *this;
}

void Variant::PonerTexto(std::string_view texto) {
    if (auto* actual = std::get_if<TextoCompacto>(&valor_))
        actual->Asignar(texto);
    else
        valor_ = TextoCompacto(texto);
}

// The enumeration must list its types in the same order as the alternatives of Valor: index 5 is
// std::int32_t and Long. Adding or moving one in a single place would mislabel values.
TipoVariant Variant::Tipo() const { return static_cast<TipoVariant>(valor_.index()); }

// A Boolean or a text with digits is not a number here, although CDbl converts both.
bool Variant::EsNumero() const {
    switch (Tipo()) {
        case TipoVariant::Byte:
        case TipoVariant::Integer:
        case TipoVariant::Long:
        case TipoVariant::Double:
            return true;
        default:
            return false;
    }
}

double Variant::CDbl() const {
    switch (Tipo()) {
        case TipoVariant::Empty: return 0;
        case TipoVariant::Null: usoDeNull();
        // True is -1 as a number, so CLng gives -1 and a True equals the number -1.
        case TipoVariant::Boolean: return std::get<bool>(valor_) ? -1 : 0;
        case TipoVariant::Byte: return std::get<std::uint8_t>(valor_);
        case TipoVariant::Integer: return std::get<std::int16_t>(valor_);
        case TipoVariant::Long: return std::get<std::int32_t>(valor_);
        case TipoVariant::Double: return std::get<double>(valor_);
        case TipoVariant::String: {
            double v = 0;
            // An empty text has no digits and raises the mismatch, unlike Empty, which is 0.
            if (!textoANumero(std::get<TextoCompacto>(valor_), v)) noCoinciden();
            return v;
        }
        case TipoVariant::Array: break;
    }
    noCoinciden();
}

std::int32_t Variant::CLng() const {
    // Whole numbers, the values most read this way, need no rounding.
    if (const auto* n = std::get_if<std::int32_t>(&valor_)) return *n;
    if (const auto* n = std::get_if<std::int16_t>(&valor_)) return *n;
    return enteroEnIntervalo<std::int32_t>(CDbl());
}
std::int16_t Variant::CInt() const { return enteroEnIntervalo<std::int16_t>(CDbl()); }
std::uint8_t Variant::CByte() const { return enteroEnIntervalo<std::uint8_t>(CDbl()); }

bool Variant::CBool() const {
    if (Tipo() == TipoVariant::Boolean) return std::get<bool>(valor_);
    if (Tipo() == TipoVariant::String) {
        const std::string_view s = std::get<TextoCompacto>(valor_);
        if (igualesSinMayusculas(s, "true")) return true;
        if (igualesSinMayusculas(s, "false")) return false;
    }
    // Other texts must be numeric: "0" is false, "2" is true and "yes" raises the mismatch.
    return CDbl() != 0;
}

std::string Variant::CStr() const {
    switch (Tipo()) {
        case TipoVariant::Empty: return {};
        case TipoVariant::Null: usoDeNull();
        case TipoVariant::Boolean: return std::get<bool>(valor_) ? "True" : "False";
        case TipoVariant::Byte:
        case TipoVariant::Integer:
        case TipoVariant::Long: return std::to_string(CLng());
        case TipoVariant::Double: {
            char texto[32];
            // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3". Large values
            // take an exponent, so 1e20 ends as "1E+20" once the letter is raised.
            auto [fin, ec] = std::to_chars(texto, texto + sizeof texto, std::get<double>(valor_),
                                           std::chars_format::general, 15);
            std::string s(texto, ec == std::errc() ? fin : texto);
            for (auto& c : s)
                if (c == 'e') c = 'E';
            return s;
        }
        case TipoVariant::String: return std::string(std::get<TextoCompacto>(valor_).Vista());
        case TipoVariant::Array: break;
    }
    noCoinciden();
}

// Every array member passes through here, so a scalar raises the mismatch before any bound is
// looked at.
Variant::Arreglo_& Variant::arreglo() {
    auto* a = std::get_if<PunteroArreglo>(&valor_);
    if (!a) noCoinciden();
    return **a;
}

const Variant::Arreglo_& Variant::arreglo() const { return const_cast<Variant*>(this)->arreglo(); }

int Variant::Dimensiones() const { return arreglo().dimensiones; }

int Variant::LBound(int dimension) const {
    const auto& a = arreglo();
    // Dimensions are numbered from 1 by callers and from 0 in the stored bounds.
    if (dimension < 1 || dimension > a.dimensiones) fueraDeIntervalo();
    return a.lb[dimension - 1];
}

int Variant::UBound(int dimension) const {
    const auto& a = arreglo();
    if (dimension < 1 || dimension > a.dimensiones) fueraDeIntervalo();
    return a.ub[dimension - 1];
}

std::size_t Variant::posicion(const Arreglo_& a, int columna, int fila) {
    if (columna < a.lb[0] || columna > a.ub[0]) fueraDeIntervalo();
    std::size_t p = static_cast<std::size_t>(columna - a.lb[0]);
    if (a.dimensiones == 2) {
        if (fila < a.lb[1] || fila > a.ub[1]) fueraDeIntervalo();
        // Rows lie one after another. With columns 0 To 2 and rows 1 To 4, element (1, 3) is at 1
        // + 2 * 3 = 7.
        p += static_cast<std::size_t>(fila - a.lb[1]) * a.largo(0);
    }
    return p;
}

Variant& Variant::operator()(int i) {
    Arreglo_& a = arreglo();
    // The number of indexes must match the dimensions; a table is not read as a flat list.
    if (a.dimensiones != 1) fueraDeIntervalo();
    return a.elementos[posicion(a, i, 0)];
}

// Dropping const is only to share the lookup, which changes nothing; the result is const again.
const Variant& Variant::operator()(int i) const { return const_cast<Variant&>(*this)(i); }

Variant& Variant::operator()(int columna, int fila) {
    Arreglo_& a = arreglo();
    if (a.dimensiones != 2) fueraDeIntervalo();
    return a.elementos[posicion(a, columna, fila)];
}

const Variant& Variant::operator()(int columna, int fila) const {
    return const_cast<Variant&>(*this)(columna, fila);
}

std::span<Variant> Variant::Fila(int fila) {
    Arreglo_& a = arreglo();
    if (a.dimensiones != 2) fueraDeIntervalo();
    // Asking for the first column checks the row, and raises the interval error when the array has
    // no columns. The span points into the vector, so it must not be used after RedimPreserve or
    // once the array is replaced.
    return {a.elementos.data() + posicion(a, a.lb[0], fila), a.largo(0)};
}

std::span<const Variant> Variant::Fila(int fila) const { return const_cast<Variant&>(*this).Fila(fila); }

void Variant::RedimPreserve(int nuevoUb) {
    auto& a = arreglo();
    int ultima = a.dimensiones - 1;
    a.ub[ultima] = nuevoUb;
    // The last dimension is the one that runs slowest, so resizing at the end leaves the kept
    // elements in place. Three columns going from 2 rows to 4 grow from 6 elements to 12, the new
    // ones Empty; a smaller bound drops the last rows.
    a.elementos.resize(ultima == 0 ? a.largo(0) : a.largo(0) * a.largo(1));
}

bool operator==(const Variant& a, const Variant& b) {
    using T = TipoVariant;
    T ta = a.Tipo(), tb = b.Tipo();
    // Null and arrays are settled first, because CDbl would raise an error on them.
    if (ta == T::Null || tb == T::Null) return ta == tb;
    if (ta == T::Array || tb == T::Array) {
        if (ta != tb) return false;
        const auto& x = a.arreglo();
        const auto& y = b.arreglo();
        if (x.dimensiones != y.dimensiones) return false;
        for (int d = 0; d < x.dimensiones; ++d)
            if (x.lb[d] != y.lb[d] || x.ub[d] != y.ub[d]) return false;
        // Elements are compared by this same operator, so an Empty matches a "" or a 0 inside
        // arrays too.
        return x.elementos == y.elementos;
    }
    if (ta == T::String && tb == T::String) return a.CStr() == b.CStr();
    if (ta == T::Empty && tb == T::String) return b.CStr().empty();
    if (ta == T::String && tb == T::Empty) return a.CStr().empty();
    // Text is not converted to compare it: "5" differs from 5. Equality is therefore not
    // transitive, as Empty equals both "" and 0 while these two differ.
    if (ta == T::String || tb == T::String) return false;
    return a.CDbl() == b.CDbl();
}

}  // namespace Comun
