#include "cQVDeclarante.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "../../Comun/error_ejecucion.h"
#include "../../Comun/ganchos.h"
#include "../conexion/OperacionBD.h"
#include "../conexion/Sentencia.h"
#include "../registro.h"
#include "../tablas/ListaJson.h"
#include "../tablas/cQVT01.h"
#include "BorradoDeclarante.h"

namespace Veldat {

using Comun::Variant;

VELDAT_CLASE_PUBLICA(cQVDeclarante);

namespace {

// Element k of a saved or imported declarant row.
using Elemento = std::function<const Variant&(int)>;

// Takes elements 1 to 17 in element order; a conversion that fails stops the
// save before any statement runs.
cQVT01 FilaGuardada(const Elemento& e) {
    cQVT01 fila;
    fila.datT01_NIF = e(1).CStr();
    fila.datT01_EMPOPE = e(2).CStr();
    fila.datT01_TIPEMP = e(3).CStr();
    fila.datT01_NOMBRE = e(4).CStr();
    fila.datT01_SIGLAS = e(5).CStr();
    fila.datT01_VIAPUB = e(6).CStr();
    fila.datT01_NUMERO = e(7).CLng();
    fila.datT01_LETRA = e(8).CStr();
    fila.datT01_ESCALE = e(9).CStr();
    fila.datT01_PISO = e(10).CStr();
    fila.datT01_MANO = e(11).CStr();
    fila.datT01_CODPRO = e(12).CByte();
    fila.datT01_CODPOS = e(13).CLng();
    fila.datT01_CODMUN = e(14).CByte();
    fila.datT01_NOMMUN = e(15).CStr();
    fila.datT01_TELEPRE = e(16).CInt();
    fila.datT01_TELENUM = e(17).CLng();
    return fila;
}

// Element 0 equal to the empty text (never set, or "") inserts; any other
// value is the key of the row to update, which must still be stored.
std::int32_t Guardar(const Elemento& e) {
    cQVT01 fila = FilaGuardada(e);
    const bool nuevo = e(0) == Variant("");
    if (!nuevo) fila.datT01_CSDE = e(0).CLng();
    OperacionBD operacion(BaseDatos::Usuario);
    if (!nuevo) {
        fila.Modificar();
        return fila.datT01_CSDE;
    }
    // The largest key is read in the same transaction as the insert.
    Transaccion transaccion(operacion.Conexion());
    const std::int32_t clave = fila.Insertar();
    transaccion.Confirmar();
    return clave;
}

// The place of each element of a JSON array of keys, then the
// FilaDeclaranteLeida of its declarant, or Nulls when the key has none.
constexpr const char* kLeidas =
    "SELECT k.key, d.T01_CSDE, d.T01_EMPOPE, d.T01_TIPEMP, d.T01_NIF, d.T01_NOMBRE, d.T01_SIGLAS, d.T01_VIAPUB, "
    "d.T01_NUMERO, d.T01_LETRA, d.T01_ESCALE, d.T01_PISO, d.T01_MANO, d.T01_CODPRO, d.T01_CODPOS, d.T01_CODMUN, "
    "d.T01_NOMMUN, d.T01_TELEPRE, d.T01_TELENUM "
    "FROM json_each(?) AS k LEFT JOIN T01_DECLARANTES AS d ON d.T01_CSDE = k.value";
constexpr int kElementosLeida = 18;

// The 18 elements of FilaDeclaranteLeida of one key, handed to `poner` by
// index, on the open database: a key without a declarant gives that key,
// empty texts and zeros.
void LeerDeclarante(std::int32_t clave, const std::function<void(int, Variant)>& poner) {
    cQVT01 fila;
    fila.datT01_CSDE = clave;
    fila.Seleccionar();
    Variant valores[] = {fila.datT01_CSDE,    fila.datT01_EMPOPE, fila.datT01_TIPEMP, fila.datT01_NIF,
                         fila.datT01_NOMBRE,  fila.datT01_SIGLAS, fila.datT01_VIAPUB, fila.datT01_NUMERO,
                         fila.datT01_LETRA,   fila.datT01_ESCALE, fila.datT01_PISO,   fila.datT01_MANO,
                         fila.datT01_CODPRO,  fila.datT01_CODPOS, fila.datT01_CODMUN, fila.datT01_NOMMUN,
                         fila.datT01_TELEPRE, fila.datT01_TELENUM};
    for (int k = 0; k <= 17; ++k) poner(k, std::move(valores[k]));
}

// `bloque` shaped (0 To 17, 0 To cuantas - 1): a block of the call before
// keeps its elements, and with them the room of its texts; the query then
// writes every element of every row.
void PrepararBloque(Variant& bloque, int cuantas) {
    if (bloque.EsArreglo() && bloque.Dimensiones() == 2 && bloque.LBound(1) == 0 &&
        bloque.UBound(1) == kElementosLeida - 1 && bloque.LBound(2) == 0)
        bloque.RedimPreserve(cuantas - 1);
    else
        bloque = Variant::Arreglo(0, kElementosLeida - 1, 0, cuantas - 1);
}

}  // namespace

void cQVDeclarante::CargarDeclarante(const std::int32_t& lngCSDE, Variant& vBufferResultado) {
    OperacionBD operacion(BaseDatos::Usuario);
    Variant leida = Variant::Arreglo(0, 17);
    LeerDeclarante(lngCSDE, [&](int k, Variant valor) { leida(k) = std::move(valor); });
    vBufferResultado = std::move(leida);
}

bool cQVDeclarante::ExisteDeclarante(const std::int32_t& lngCSDE) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT01 fila;
        fila.datT01_CSDE = lngCSDE;
        return fila.Seleccionar();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.ExisteDeclarante ");
    }
}

void cQVDeclarante::CargarDeclarantes(const Variant& vClaves, Variant& vBloque) {
    try {
        const int primera = vClaves.LBound();
        const int cuantas = vClaves.UBound() - primera + 1;
        if (cuantas <= 0) {
            vBloque = Variant::Null();
            return;
        }
        // The keys travel as one parameter, a JSON array of numbers; the rows
        // come back in any order, each with the place of its key.
        const std::string lista = ListaJson(std::views::iota(primera, primera + cuantas) |
                                            std::views::transform([&](int i) { return vClaves(i).CLng(); }));

        OperacionBD operacion(BaseDatos::Usuario);
        Comun::Ganchos::PunteroOcupado ocupado;
        Sentencia sentencia(operacion.Conexion().BaseAbierta(), kLeidas, {lista});
        PrepararBloque(vBloque, cuantas);
        // Each row's values go straight into the place of its key.
        while (sentencia.Paso()) {
            const std::int32_t posicion = sentencia.Valor(0).CLng();
            const std::span<Variant> fila = vBloque.Fila(posicion);
            if (sentencia.Valor(1).EsNull()) {
                LeerDeclarante(vClaves(primera + posicion).CLng(), [&](int k, Variant valor) {
                    fila[static_cast<std::size_t>(k)] = std::move(valor);
                });
                continue;
            }
            for (int k = 0; k < kElementosLeida; ++k) sentencia.LeerEn(k + 1, fila[static_cast<std::size_t>(k)]);
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.CargarDeclarantes ");
    }
}

std::int32_t cQVDeclarante::GuardarDeclarante(const Variant& vBufferResultado) {
    return Guardar([&](int k) -> const Variant& { return vBufferResultado(k); });
}

std::int32_t cQVDeclarante::ImportarDte(const Variant& vBufferResultado) {
    return Guardar([&](int k) -> const Variant& { return vBufferResultado(k, 0); });
}

void cQVDeclarante::EliminarDeclarante(const std::int32_t& SecDte, const bool&) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        BorrarDeclaranteCompleto(operacion.Conexion(), SecDte);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.EliminarDeclarante ");
    }
}

std::int32_t cQVDeclarante::NifRepetido(const std::string& strNif) {
    OperacionBD operacion(BaseDatos::Usuario);
    cQVT01 fila;
    fila.datT01_NIF = strNif;
    return fila.ExisteNif();
}

std::int32_t cQVDeclarante::NifTipoRepetido(const std::string& strNif, const std::string& strTipEmp) {
    OperacionBD operacion(BaseDatos::Usuario);
    cQVT01 fila;
    fila.datT01_NIF = strNif;
    fila.datT01_TIPEMP = strTipEmp;
    return fila.ExisteNifDeTipo();
}

Variant cQVDeclarante::ObtenerDeclarantes() {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT01().ObtenerDeclarantes();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.ObtenerDeclarantes ");
    }
}

std::int32_t cQVDeclarante::NumeroDeclarantes() {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT01().NumeroDeclarantes();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.NumeroDeclarantes ");
    }
}

Variant cQVDeclarante::ObtenerSeleccionados(const Variant& vBuffer) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT01().ObtenerSeleccionados(vBuffer);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.ObtenerSeleccionados ");
    }
}

bool cQVDeclarante::EmpOpeRepetida(const std::string& strEmpOpe) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        return cQVT01().EmpOpeRepetida(strEmpOpe);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.EmpOpeRepetida ");
    }
}

bool cQVDeclarante::TipoEmpRep(const std::string& strTipEmp, const std::string& strNif, const std::int32_t& lngCSDE) {
    try {
        OperacionBD operacion(BaseDatos::Usuario);
        cQVT01 fila;
        fila.datT01_TIPEMP = strTipEmp;
        fila.datT01_NIF = strNif;
        fila.datT01_CSDE = lngCSDE;
        return fila.TipoEmpRep();
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDeclarante.TipoEmpRep ");
    }
}

}  // namespace Veldat
