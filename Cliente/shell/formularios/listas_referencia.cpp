/*
 * Fills pick lists and looks up names from the reference data server. Queries go through
 * CargarResultado into a variant of rows, which MostrarDatosLista turns into list items;
 * InicializarListas does this for three lists. The name functions ask the server directly, in the
 * current language, and return upper case; only provinces are remembered between calls.
 */
#include "listas_referencia.h"

#include <QTreeWidget>

#include <map>
#include <tuple>
#include <utility>

#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "vista_lista.h"

namespace GeneralQV {

namespace {

std::shared_ptr<Comun::_cQVDatosGeneral> datosGenerales() {
    return ServidorReferencia<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
}

void llenar(QTreeWidget* lista, const QString& consulta) {
    // A list the window does not have costs no query.
    if (!lista) return;
    Comun::Variant filas;
    CargarResultado(consulta, filas);
    MostrarDatosLista(lista, filas);
}

QString mayusculas(const std::string& texto) { return QString::fromStdString(texto).toUpper(); }

}  // namespace

// The lists are filled one after another, so an error in one leaves those before it filled and
// those after it untouched. The language picks the name column for street types and provinces, and
// a single arg() puts it in both places marked %1, the selected column and the order.
void InicializarListas(QTreeWidget* siglas, QTreeWidget* provincias, QTreeWidget* municipios) {
    try {
        const QString via = IDI(QStringLiteral("T02_CAS"), QStringLiteral("T02_EUS"));
        llenar(siglas, QStringLiteral("SELECT T02_CODIGO, %1 FROM T02_SIGLASVIA ORDER BY %1").arg(via));
        llenar(municipios, QStringLiteral("SELECT T03_CODMUN, T03_NOMMUN FROM T03_MUNICIPIOS ORDER BY T03_NOMMUN"));
        const QString provincia = IDI(QStringLiteral("T01_PROCAS"), QStringLiteral("T01_PROEUS"));
        llenar(provincias, QStringLiteral("SELECT T01_PROID, %1 FROM T01_PROVINCIAS ORDER BY %1").arg(provincia));
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.InicializarListas\n");
    }
}

void CargarResultado(const QString& consulta, Comun::Variant& resultado) {
    try {
        datosGenerales()->CargarResultado(consulta.toStdString(), resultado);
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.CargarResultado\n");
    }
}

// The second dimension runs over the rows; in the first, 0 is the code and 1 the name. An upper
// bound below the lower one adds nothing.
void MostrarDatosLista(QTreeWidget* lista, const Comun::Variant& codigosNombres) {
    try {
        for (int i = codigosNombres.LBound(2); i <= codigosNombres.UBound(2); ++i) {
            const Comun::Variant& codigo = codigosNombres(0, i);
            bool numerico = codigo.EsEmpty() || codigo.EsNumero();
            if (!numerico) {
                try {
                    // Only whether the conversion succeeds matters, so that text made of digits
                    // counts as a number: "20" gets the key "c20", while "CL" keeps "CL". An error
                    // of another type is not taken as "not a number" and goes to the outer
                    // handler.
                    codigo.CDbl();
                    numerico = true;
                } catch (const Comun::ErrorEjecucion&) {
                }
            }
            const QString texto = QString::fromStdString(codigo.CStr());
            AnadirElemento(lista, numerico ? QStringLiteral("c") + texto : texto,
                           QString::fromStdString(codigosNombres(1, i).CStr()));
        }
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.MostrarDatosLista\n");
    }
}

QString NombreProvincia(std::int16_t codigo) {
    // The reference tables are never written while the program runs, and a
    // list of declarants names the same few provinces on every row.
    static std::map<std::tuple<QString, std::int16_t, std::int16_t>, QString> nombres;
    // The database path and the language are part of the key, so changing either one asks the
    // server again instead of returning a name from the other.
    auto clave = std::make_tuple(RutaMdbLec, IdiomaOffset, codigo);
    auto nombre = nombres.find(clave);
    if (nombre == nombres.end()) {
        // Read before anything is stored: if the server fails, no entry is left behind and the
        // next call tries again.
        QString leido = mayusculas(datosGenerales()->ObtenerNombreProvincia(codigo, IdiomaOffset));
        nombre = nombres.emplace(std::move(clave), std::move(leido)).first;
    }
    return nombre->second;
}

// Not remembered, unlike the province: each call goes to the server.
QString NombreMunicipio(std::int16_t codigo) {
    return mayusculas(datosGenerales()->ObtenerNombreMunicipio(codigo, IdiomaOffset));
}

QString NombreCalle(const QString& codigo) {
    return mayusculas(datosGenerales()->ObtenerNombreCalle(codigo.toStdString(), IdiomaOffset));
}

Comun::Variant ObtenerBancos() { return datosGenerales()->RellenarBancos(); }

}  // namespace GeneralQV
