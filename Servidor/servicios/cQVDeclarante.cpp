#include "cQVDeclarante.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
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
// value is the key of the row to update, whether or not it exists.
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

// FilaDeclaranteLeida of the declarants of a JSON array of keys.
constexpr const char* kLeidas =
    "SELECT T01_CSDE, T01_EMPOPE, T01_TIPEMP, T01_NIF, T01_NOMBRE, T01_SIGLAS, T01_VIAPUB, T01_NUMERO, T01_LETRA, "
    "T01_ESCALE, T01_PISO, T01_MANO, T01_CODPRO, T01_CODPOS, T01_CODMUN, T01_NOMMUN, T01_TELEPRE, T01_TELENUM "
    "FROM T01_DECLARANTES WHERE T01_CSDE IN (SELECT value FROM json_each(?))";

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

}  // namespace

void cQVDeclarante::CargarDeclarante(const std::int32_t& lngCSDE, Variant& vBufferResultado) {
    OperacionBD operacion(BaseDatos::Usuario);
    Variant leida = Variant::Arreglo(0, 17);
    LeerDeclarante(lngCSDE, [&](int k, Variant valor) { leida(k) = std::move(valor); });
    vBufferResultado = std::move(leida);
}

Variant cQVDeclarante::CargarDeclarantes(const Variant& vClaves) {
    try {
        const int primera = vClaves.LBound();
        const int cuantas = vClaves.UBound() - primera + 1;
        if (cuantas <= 0) return Variant::Null();
        // The keys travel as one parameter, a JSON array of numbers; the rows
        // come back in any order and are placed by their key.
        std::string lista = "[";
        for (int i = 0; i < cuantas; ++i) lista += (i > 0 ? "," : "") + std::to_string(vClaves(primera + i).CLng());
        lista += "]";

        OperacionBD operacion(BaseDatos::Usuario);
        Recordset rs = operacion.Conexion().openRecordset(kLeidas, {lista});
        std::unordered_map<std::int32_t, std::vector<Variant>> filas;
        for (; !rs.EOF_(); rs.MoveNext()) {
            std::vector<Variant>& fila = filas[rs.Fields(0).CLng()];
            for (int k = 0; k <= 17; ++k) fila.push_back(rs.Fields(k));
        }
        rs.Close();

        Variant leidas = Variant::Arreglo(0, 17, 0, cuantas - 1);
        for (int i = 0; i < cuantas; ++i) {
            const std::int32_t clave = vClaves(primera + i).CLng();
            const auto fila = filas.find(clave);
            if (fila == filas.end())
                LeerDeclarante(clave, [&](int k, Variant valor) { leidas(k, i) = std::move(valor); });
            else
                for (int k = 0; k <= 17; ++k) leidas(k, i) = fila->second[k];
        }
        return leidas;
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
