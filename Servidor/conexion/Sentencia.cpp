/*
 * Carries one SQL statement through its life: the constructor prepares it, binds the parameters
 * and derives a class for each result column, Paso moves to the next row, and the column readers
 * convert what that row holds. Valor, LeerEn and AnadirA all pass through ConValor, which settles
 * the C++ type of the value, so they differ just in where the Variant ends up. The readers need a
 * Paso that has returned true, and Enlazar rewinds the statement for another run. Engine errors
 * leave through LanzarErrorMotor, which does not return.
 */
#include "Sentencia.h"

#include <cctype>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "../../Comun/error_ejecucion.h"
#include "ErrorMotor.h"

namespace Veldat {

using Comun::TipoVariant;
using Comun::Variant;

namespace {

// Binds `v` at position `i`, counted from 1. The whole-number kinds share one 32-bit bind, since
// CLng widens the narrower ones, and Empty is stored as NULL just like Null.
void enlazar(sqlite3* bd, sqlite3_stmt* stmt, int i, const Variant& v) {
    int rc = SQLITE_OK;
    switch (v.Tipo()) {
        case TipoVariant::Empty:
        case TipoVariant::Null: rc = sqlite3_bind_null(stmt, i); break;
        case TipoVariant::Boolean:
        case TipoVariant::Byte:
        case TipoVariant::Integer:
        case TipoVariant::Long: rc = sqlite3_bind_int(stmt, i, v.CLng()); break;
        case TipoVariant::Double: rc = sqlite3_bind_double(stmt, i, v.CDbl()); break;
        case TipoVariant::String: {
            const Comun::TextoCompacto& s = *v.SiTexto();
            // A text without a NUL inside is bound as ending at its NUL, so
            // that the engine's functions read it where it is instead of
            // copying it whole for each use to add the end mark.
            const bool terminado = std::strlen(s.c_str()) == s.size();
            // The explicit size matters for a text such as "a", NUL, "b": it is bound with its 3
            // bytes, where -1 would cut it after "a". SQLITE_TRANSIENT makes the engine take its
            // own copy, so the Variant may change or go before the statement runs.
            rc = sqlite3_bind_text(stmt, i, s.c_str(), terminado ? -1 : static_cast<int>(s.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case TipoVariant::Array:
            Comun::LanzarError(Comun::Errores::TiposNoCoinciden, "No coinciden los tipos");
    }
    if (rc != SQLITE_OK) LanzarErrorMotor(bd);
}

}  // namespace

// The value kind that a column's declared type gives; expressions have none
// and go by what the engine holds.
enum class Sentencia::Clase : std::uint8_t { Ninguna, Long, Integer, Byte, Double, Texto };

namespace {

using Clase = Sentencia::Clase;

// Cuts the declared type at its parenthesis and trims the blanks left before it, so "varchar (24)"
// becomes "VARCHAR". Numeric names must match whole, while text names match by their beginning,
// which lets "CHARACTER" count as text.
Clase claseDeclarada(const char* tipo) {
    if (!tipo) return Clase::Ninguna;
    std::string t;
    for (const char* p = tipo; *p && *p != '('; ++p) t += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t == "INTEGER" || t == "INT" || t == "LONG") return Clase::Long;
    if (t == "SMALLINT") return Clase::Integer;
    if (t == "TINYINT") return Clase::Byte;
    if (t == "REAL" || t == "DOUBLE" || t == "FLOAT") return Clase::Double;
    if (t.rfind("TEXT", 0) == 0 || t.rfind("VARCHAR", 0) == 0 || t.rfind("CHAR", 0) == 0) return Clase::Texto;
    return Clase::Ninguna;
}

// Hands `con` a whole number at the width that the column's class gives it.
template <typename Con>
decltype(auto) entero(sqlite3_int64 n, Clase clase, Con& con) {
    // A number too big for its declared width is widened, not truncated: 40000 in a SMALLINT
    // column misses the 16-bit range, leaves the switch and arrives as a 32-bit integer. Each
    // branch calls `con` with another type, so `con` must return the same type for them all.
    switch (clase) {
        case Clase::Integer:
            if (n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max())
                return con(static_cast<std::int16_t>(n));
            break;
        case Clase::Byte:
            if (n >= 0 && n <= 255) return con(static_cast<std::uint8_t>(n));
            break;
        default: break;
    }
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
        return con(static_cast<std::int32_t>(n));
    // Past 32 bits the value goes out as a double, so 3000000000 keeps its value; whole numbers
    // beyond 2^53 may lose their last digits.
    return con(static_cast<double>(n));
}

}  // namespace

Sentencia::Sentencia(sqlite3* bd, const std::string& sql, const std::vector<Variant>& parametros) : bd_(bd) {
    const char* resto = nullptr;
    sqlite3_stmt* preparada = nullptr;
    const int rc = sqlite3_prepare_v2(bd, sql.c_str(), static_cast<int>(sql.size()), &preparada, &resto);
    stmt_.reset(preparada);
    if (rc != SQLITE_OK) LanzarErrorMotor(bd);
    // Blank text or a lone SQL comment prepares without error but yields no statement, so the
    // result code alone does not reveal it.
    if (!stmt_) LanzarErrorMotor(SQLITE_MISUSE, "La instrucción está vacía");
    // One statement a call: what follows the first one is refused, not run.
    for (; resto && *resto; ++resto)
        if (!std::isspace(static_cast<unsigned char>(*resto)) && *resto != ';')
            LanzarErrorMotor(SQLITE_MISUSE, "Sólo se admite una instrucción");
    Enlazar(parametros);
    const int columnas = sqlite3_column_count(stmt_.get());
    clases_.reserve(static_cast<std::size_t>(columnas));
    for (int i = 0; i < columnas; ++i) clases_.push_back(claseDeclarada(sqlite3_column_decltype(stmt_.get(), i)));
}

void Sentencia::Enlazar(const std::vector<Variant>& parametros) {
    // The engine refuses to bind while a statement is in the middle of its rows, so the rewind
    // comes first. Its result is not checked because it repeats the failure of the last step,
    // which Paso has already raised.
    sqlite3_reset(stmt_.get());
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt_.get())) != parametros.size())
        LanzarErrorMotor(SQLITE_RANGE, "El número de parámetros no coincide con la instrucción");
    // A reset keeps the old bindings, but the counts are equal here, so each of them is replaced.
    for (std::size_t i = 0; i < parametros.size(); ++i)
        enlazar(bd_, stmt_.get(), static_cast<int>(i) + 1, parametros[i]);
}

bool Sentencia::Paso() {
    int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    LanzarErrorMotor(bd_);
}

std::string Sentencia::NombreColumna(int i) const { return sqlite3_column_name(stmt_.get(), i); }

template <typename Con>
decltype(auto) Sentencia::ConValor(int i, Con&& con) const {
    // The column is looked up once and its value read directly: the
    // connection runs in multi-thread mode, where that is allowed.
    sqlite3_value* valor = sqlite3_column_value(stmt_.get(), i);
    // The type is read before any conversion, because asking for the text of a number may convert
    // the value in place and leave its type undefined.
    const int tipo = sqlite3_value_type(valor);
    if (tipo == SQLITE_NULL) return con(nullptr);
    const Clase clase = clases_[static_cast<std::size_t>(i)];
    // In a Double column a stored whole 3 is handed over as 3.0, so its numbers have one type from
    // row to row. A text or a blob in a numeric column matches neither test below and is read as
    // text.
    if (clase != Clase::Texto) {
        if (tipo == SQLITE_INTEGER)
            return clase == Clase::Double ? con(sqlite3_value_double(valor))
                                          : entero(sqlite3_value_int64(valor), clase, con);
        if (tipo == SQLITE_FLOAT) return con(sqlite3_value_double(valor));
    }
    // A text column reads as text whatever the engine holds.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(valor));
    // The length is asked for after the text, so that it counts the bytes of the converted UTF-8
    // form.
    const auto largo = static_cast<std::size_t>(sqlite3_value_bytes(valor));
    // The view points into the engine's memory and lasts until the next step, reset or finalize,
    // so `con` must copy it and not keep it.
    return con(texto ? std::string_view(texto, largo) : std::string_view());
}

Variant Sentencia::Valor(int i) const {
    return ConValor(i, [](auto valor) {
        using Tipo = decltype(valor);
        // The lambda is compiled once for each type that ConValor may hand over, and every version
        // has to return a Variant.
        if constexpr (std::is_same_v<Tipo, std::nullptr_t>)
            return Variant::Null();
        else
            return Variant(valor);
    });
}

void Sentencia::LeerEn(int i, Variant& destino) const {
    ConValor(i, [&destino](auto valor) {
        using Tipo = decltype(valor);
        if constexpr (std::is_same_v<Tipo, std::nullptr_t>)
            destino = Variant::Null();
        else if constexpr (std::is_same_v<Tipo, std::string_view>)
            destino.PonerTexto(valor);
        else
            destino = Variant(valor);
    });
}

void Sentencia::AnadirA(int i, std::vector<Variant>& valores) const {
    ConValor(i, [&valores](auto valor) {
        using Tipo = decltype(valor);
        if constexpr (std::is_same_v<Tipo, std::nullptr_t>)
            valores.push_back(Variant::Null());
        else
            valores.emplace_back(valor);
    });
}

}  // namespace Veldat
