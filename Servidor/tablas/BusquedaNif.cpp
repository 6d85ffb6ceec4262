#include "BusquedaNif.h"

#include <optional>
#include <string_view>

#include "../../Comun/ganchos.h"
#include "../../Comun/nif.h"
#include "../conexion/QVGeneral.h"
#include "../conexion/Sentencia.h"

namespace Veldat {

using Comun::Variant;

namespace {

// A byte as the NIF column orders it (NOCASE): unsigned, capitals as small
// letters.
unsigned char EnOrdenNif(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// A control character: the only kind that sorts before the blank.
bool AntesDelBlanco(char c) { return static_cast<unsigned char>(c) < ' '; }

// How many characters two texts share from their start, in that order.
std::size_t Compartidos(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && EnOrdenNif(a[n]) == EnOrdenNif(b[n])) ++n;
    return n;
}

// Whether `a` sorts before `b` in the column's order.
bool Antes(std::string_view a, std::string_view b) {
    const std::size_t n = Compartidos(a, b);
    return n == a.size() || n == b.size() ? a.size() < b.size() : EnOrdenNif(a[n]) < EnOrdenNif(b[n]);
}

// The first `largo` characters of `grafia` followed by `final`.
std::string Comienzo(std::string_view grafia, std::size_t largo, char final) {
    std::string comienzo(grafia.substr(0, largo));
    comienzo += final;
    return comienzo;
}

// Of the beginnings of `grafia` followed by a blank, the first in the
// column's order that sorts after `guardado`, by its length; none when no
// beginning does. `compartidos` is how far the two agree, and `guardado` has
// no blank there. Of two such beginnings, the shorter sorts first unless
// `grafia` has a control character where the shorter one has its blank.
std::optional<std::size_t> SiguienteComienzo(std::string_view guardado, std::string_view grafia,
                                             std::size_t compartidos) {
    std::optional<std::size_t> primero;
    const auto tomar = [&](std::size_t largo) {
        primero = largo;
        return largo == grafia.size() || !AntesDelBlanco(grafia[largo]);
    };
    // Within what both share, a beginning sorts after `guardado` only where
    // `grafia` has a control character.
    for (std::size_t largo = 0; largo < compartidos; ++largo)
        if (AntesDelBlanco(grafia[largo])) primero = largo;
    const bool acaba = guardado.size() == compartidos;
    if ((acaba || AntesDelBlanco(guardado[compartidos])) && tomar(compartidos)) return primero;
    // The longer beginnings all sort after it, or none does.
    if (compartidos < grafia.size() &&
        (acaba || EnOrdenNif(grafia[compartidos]) > EnOrdenNif(guardado[compartidos])))
        for (std::size_t largo = compartidos + 1; largo <= grafia.size(); ++largo)
            if (tomar(largo)) return primero;
    return primero;
}

// The look-up of one form on the open database, through the NIF index.
class BusquedaNif {
public:
    BusquedaNif(sqlite3* bd, const std::string& forma, const std::string& condicion,
                const std::vector<Variant>& parametros)
        : forma_(forma),
          condicion_(parametros),
          igual_(bd, "SELECT d.T01_CSDE, d.T01_NIF FROM T01_DECLARANTES AS d WHERE d.T01_NIF = ?" + condicion,
                 Parametros({""})),
          entre_(bd,
                 "SELECT d.T01_CSDE, d.T01_NIF FROM T01_DECLARANTES AS d WHERE d.T01_NIF BETWEEN ? AND ?" +
                     condicion,
                 Parametros({"", ""})),
          desde_(bd, "SELECT T01_NIF FROM T01_DECLARANTES WHERE T01_NIF >= ? ORDER BY T01_NIF LIMIT 1", {""}) {}

    // A spelling without blanks: stored as it is, in any case.
    std::int32_t Igual(std::string_view grafia) {
        igual_.Enlazar(Parametros({grafia}));
        return Primera(igual_);
    }

    // The same stored with blanks. Such a NIF has, before its first blank, a
    // beginning of `grafia`, so it lies between that beginning followed by a
    // blank and the same followed by "!", the next character. Those ranges
    // are visited in the index's order, each stored NIF read telling where
    // the next range that may hold any starts; so only NIFs that share a
    // beginning with `grafia` are read, each once.
    std::int32_t ConBlancos(std::string_view grafia) {
        // Nothing is stored before the empty text.
        std::optional<std::string> guardado = std::string();
        while (guardado) {
            const std::size_t compartidos = Compartidos(*guardado, grafia);
            std::string siguiente;
            if (compartidos < guardado->size() && (*guardado)[compartidos] == ' ') {
                siguiente = Comienzo(grafia, compartidos, '!');
                entre_.Enlazar(Parametros({Comienzo(grafia, compartidos, ' '), siguiente}));
                if (const std::int32_t clave = Primera(entre_)) return clave;
            } else if (const auto largo = SiguienteComienzo(*guardado, grafia, compartidos)) {
                siguiente = Comienzo(grafia, *largo, ' ');
            } else {
                break;
            }
            guardado = PrimeroDesde(siguiente);
            // A NUL inside a NIF orders it in the index otherwise than its
            // bytes: the walk ends there rather than turn back.
            if (guardado && Antes(*guardado, siguiente)) break;
        }
        return 0;
    }

private:
    // The NIF values, then the condition's.
    std::vector<Variant> Parametros(std::initializer_list<std::string_view> nifs) const {
        std::vector<Variant> parametros(nifs.begin(), nifs.end());
        parametros.insert(parametros.end(), condicion_.begin(), condicion_.end());
        return parametros;
    }

    // Key of the first row of `filas` whose NIF has the form, or 0.
    std::int32_t Primera(Sentencia& filas) const {
        while (filas.Paso())
            if (Comun::FormaNif(filas.Valor(1).CStr()) == forma_) return filas.Valor(0).CLng();
        return 0;
    }

    // The first stored NIF from `desde` on in the column's order.
    std::optional<std::string> PrimeroDesde(const std::string& desde) {
        desde_.Enlazar({desde});
        if (!desde_.Paso()) return std::nullopt;
        return desde_.Valor(0).CStr();
    }

    const std::string& forma_;
    const std::vector<Variant>& condicion_;
    Sentencia igual_;
    Sentencia entre_;
    Sentencia desde_;
};

}  // namespace

std::int32_t PrimeraConNif(const std::string& forma, const std::string& condicion,
                           const std::vector<Variant>& parametros) {
    Comun::Ganchos::PunteroOcupado ocupado;
    cQVConexionDAO& conexion = QVGeneral::gConexion();
    const Transaccion lectura(conexion, Transaccion::Tipo::Lectura);
    BusquedaNif busqueda(conexion.BaseAbierta(), forma, condicion, parametros);
    // The spellings without blanks: the form, and the form without some of
    // the zeros that fill a short NIF.
    std::vector<std::string_view> grafias{forma};
    for (const std::size_t desde : Comun::ComienzosSinRelleno(forma))
        grafias.push_back(std::string_view(forma).substr(desde));
    for (const std::string_view grafia : grafias)
        if (const std::int32_t clave = busqueda.Igual(grafia)) return clave;
    for (const std::string_view grafia : grafias)
        if (const std::int32_t clave = busqueda.ConBlancos(grafia)) return clave;
    return 0;
}

}  // namespace Veldat
