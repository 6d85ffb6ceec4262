/*
 * Answers queries for general data: names, dates, rates and banks from the reference database, and
 * language, online setting and latest declared period from the user database. Each method opens an
 * OperacionBD for the database it needs and keeps it until its results are copied out. Results go
 * back as Variant arrays, plain values or reference arguments. CargarResultado is the one that
 * takes its SQL from the caller, so it checks the text before running it.
 */
#include "cQVDatosGeneral.h"

#include <sqlite3.h>

#include <limits>
#include <memory>

#include "../../Comun/error_ejecucion.h"
#include "../conexion/ErrorMotor.h"
#include "../conexion/OperacionBD.h"
#include "../registro.h"
#include "../tablas/cQVT00.h"
#include "Mayusculas.h"

namespace Veldat {

VELDAT_CLASE_PUBLICA(cQVDatosGeneral);

using Comun::Variant;

namespace {

// The program builds the pick-list queries itself; still, the text reaches
// the engine as it comes, so only a query that reads is let through.
void ComprobarConsultaDeLectura(sqlite3* bd, const std::string& sql) {
    // Prepares the text without running it. Only its first statement is examined here; text after
    // that one is refused when openRecordset builds its Sentencia.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(bd, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        LanzarErrorMotor(bd);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> sentencia(stmt, sqlite3_finalize);
    // The engine also reports a plain BEGIN or COMMIT as read-only, so the column count is needed
    // to turn those away. A null statement means that the text was blank.
    if (!stmt || !sqlite3_stmt_readonly(stmt) || sqlite3_column_count(stmt) == 0)
        LanzarErrorMotor(SQLITE_AUTH, "Sólo se admite una consulta de lectura: " + sql);
}

// Upper-case text of the first column of the first row, or the empty text
// when the query has no row.
std::string NombreEnMayusculas(const std::string& sql, const Variant& codigo) {
    OperacionBD operacion(BaseDatos::Referencia);
    Recordset rs = operacion.Conexion().openRecordset(sql, {codigo});
    // The text is copied into a string of its own, so it outlives both the recordset and the
    // operation.
    return rs.EOF_() ? std::string() : Mayusculas(rs.Fields(0).CStr());
}

// Sum of two amounts as the original language adds two Longs: Null when
// either is Null, overflow past the 32-bit range.
Variant Suma(const Variant& a, const Variant& b) {
    if (a.EsNull() || b.EsNull()) return Variant::Null();
    // Added in 64 bits so that the true sum can be compared: 2147483647 + 1 gives 2147483648,
    // which is over the limit and raises the overflow instead of wrapping.
    const std::int64_t suma = static_cast<std::int64_t>(a.CLng()) + b.CLng();
    if (suma < std::numeric_limits<std::int32_t>::min() || suma > std::numeric_limits<std::int32_t>::max())
        Comun::LanzarError(Comun::Errores::Desbordamiento, "Desbordamiento");
    return static_cast<std::int32_t>(suma);
}

}  // namespace

void cQVDatosGeneral::CargarResultado(const std::string& strCadena, Variant& vBufferResultado) {
    OperacionBD operacion(BaseDatos::Referencia);
    ComprobarConsultaDeLectura(operacion.Conexion().BaseAbierta(), strCadena);
    Recordset rs = operacion.Conexion().openRecordset(strCadena);
    const int filas = rs.RecordCount();
    // The first dimension is the column and the second the row: three rows give bounds 0 to 1 by 0
    // to 2. With no rows the array still has one row, left unfilled, so a caller cannot tell the
    // count from the bounds alone.
    Variant resultado = Variant::Arreglo(0, 1, 0, filas > 0 ? filas - 1 : 0);
    for (int fila = 0; !rs.EOF_(); ++fila, rs.MoveNext()) {
        resultado(0, fila) = rs.Fields(0);
        resultado(1, fila) = rs.Fields(1);
    }
    // Handed over once complete, so a failure on the way leaves the caller's buffer as it was.
    vBufferResultado = resultado;
}

std::string cQVDatosGeneral::ObtenerNombreProvincia(const std::int16_t& intCod, const std::int16_t& lngIdioma) {
    // Language 0 selects the PROCAS column; any other number selects PROEUS.
    return NombreEnMayusculas(lngIdioma == 0 ? "SELECT T01_PROCAS FROM T01_PROVINCIAS WHERE T01_PROID = ?"
                                             : "SELECT T01_PROEUS FROM T01_PROVINCIAS WHERE T01_PROID = ?",
                              intCod);
}

// The language makes no difference here, as the query reads a single name column.
std::string cQVDatosGeneral::ObtenerNombreMunicipio(const std::int16_t& intCod, const std::int16_t&) {
    return NombreEnMayusculas("SELECT T03_NOMMUN FROM T03_MUNICIPIOS WHERE T03_CODMUN = ?", intCod);
}

std::string cQVDatosGeneral::ObtenerNombreCalle(const std::string& strCodVia, const std::int16_t& lngIdioma) {
    return NombreEnMayusculas(lngIdioma == 0 ? "SELECT T02_CAS FROM T02_SIGLASVIA WHERE T02_CODIGO = ?"
                                             : "SELECT T02_EUS FROM T02_SIGLASVIA WHERE T02_CODIGO = ?",
                              strCodVia);
}

void cQVDatosGeneral::CargarDatosGenerales(Variant& vBufferResultado) {
    OperacionBD operacion(BaseDatos::Referencia);
    Recordset rs =
        operacion.Conexion().openRecordset("SELECT T00_EJEMIN, T00_PERMIN, T00_EJEMAX, T00_PERMAX FROM T00_GENERAL");
    Variant datos = Variant::Arreglo(0, 3);
    // Should the table hold several rows, each overwrites the one before and the last remains.
    // Without rows the four elements stay as the array was created.
    for (; !rs.EOF_(); rs.MoveNext())
        for (int i = 0; i < 4; ++i) datos(i) = rs.Fields(i);
    vBufferResultado = datos;
}

Variant cQVDatosGeneral::CargarTasas(const std::string& strTipEmp, const std::int16_t& intEjercicio,
                                     const std::int16_t& intPeriodo) {
    OperacionBD operacion(BaseDatos::Referencia);
    // Exercise and period compared as their digits joined, as the rate
    // table has always been read: "20152" for 2015, second quarter.
    Recordset rs = operacion.Conexion().openRecordset(
        "SELECT T04_CUOTAANO, T04_RECARGOANO, T04_CUOTATRI, T04_RECARGOTRI FROM T04_TASAS "
        "WHERE T04_TIPO = ? AND (CAST(T04_EJERCICIO AS TEXT) || CAST(T04_PERIODO AS TEXT)) <= ? "
        "ORDER BY T04_EJERCICIO DESC, T04_PERIODO DESC LIMIT 1",
        {strTipEmp, Variant(intEjercicio).CStr() + Variant(intPeriodo).CStr()});
    // Elements 0 to 3 follow the order of the SELECT. Element 4 adds the quarterly quota and
    // surcharge, so amounts of 100 and 20 give 120, and a Null in either makes it Null.
    Variant tasas = Variant::Arreglo(0, 4);
    for (int i = 0; i < 4; ++i) tasas(i) = rs.Fields(i);
    tasas(4) = Suma(tasas(2), tasas(3));
    return tasas;
}

void cQVDatosGeneral::EjerPerMax(const std::int32_t& lngDte, std::int16_t& intEjercicio, std::int16_t& intPeriodo) {
    OperacionBD operacion(BaseDatos::Usuario);
    Recordset rs = operacion.Conexion().openRecordset(
        "SELECT T02_EJERCICIO, T02_PERIODO FROM T02_RelacionDeclaraciones WHERE T02_CSDE = ? "
        "ORDER BY T02_EJERCICIO DESC, T02_PERIODO DESC LIMIT 1",
        {lngDte});
    // Both values are converted before either argument is assigned, so a failure in the second
    // leaves the caller's pair unchanged.
    const std::int16_t ejercicio = rs.Fields(0).CInt();
    const std::int16_t periodo = rs.Fields(1).CInt();
    intEjercicio = ejercicio;
    intPeriodo = periodo;
}

std::string cQVDatosGeneral::URLAct() {
    OperacionBD operacion(BaseDatos::Referencia);
    Recordset rs = operacion.Conexion().openRecordset("SELECT T00_URLAct FROM T00_GENERAL LIMIT 1");
    return rs.EOF_() ? std::string() : rs.Fields(0).CStr();
}

std::string cQVDatosGeneral::ObtenerIdioma() {
    OperacionBD operacion(BaseDatos::Usuario);
    return cQVT00(operacion.Conexion()).ObtenerIdioma();
}

std::int16_t cQVDatosGeneral::ObtenerActOnline() {
    OperacionBD operacion(BaseDatos::Usuario);
    return cQVT00(operacion.Conexion()).ObtenerActOnline();
}

void cQVDatosGeneral::ModificarIdioma(const std::string& sidioma) {
    OperacionBD operacion(BaseDatos::Usuario);
    // The row object works on the connection of `operacion`, so it is declared after it and
    // destroyed before it.
    cQVT00 fila(operacion.Conexion());
    fila.Idioma(sidioma);
    fila.GuardarIdioma();
}

Variant cQVDatosGeneral::GuardarActOnline(const std::int16_t& intActOnline) {
    OperacionBD operacion(BaseDatos::Usuario);
    cQVT00 fila(operacion.Conexion());
    fila.ActOnline(intActOnline);
    fila.GuardarActOnline();
    return {};
}

Variant cQVDatosGeneral::RellenarBancos() {
    try {
        OperacionBD operacion(BaseDatos::Referencia);
        Recordset rs = operacion.Conexion().openRecordset("SELECT TBAN_CODI, TBAN_COLA FROM TBANCOS ORDER BY TBAN_CODI");
        // The array is built while the operation is still open. This is the one method here that
        // labels its errors.
        return QVGeneral::ObtenerArray(rs, QVGeneral::kTabla);
    } catch (...) {
        Comun::RelanzarConEtiqueta("cQVDatosGeneral.RellenarBancos ");
    }
}

}  // namespace Veldat
