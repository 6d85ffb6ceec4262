#pragma once

#include <QString>

#include <cstdint>

#include "Comun/variant.h"

class QTreeWidget;

// Pick lists and names of the reference data, read from the data server.
namespace GeneralQV {

// Fills the street-type, municipality and province lists given (any may be null).
void InicializarListas(QTreeWidget* siglas, QTreeWidget* provincias, QTreeWidget* municipios);
void CargarResultado(const QString& consulta, Comun::Variant& resultado);
// Adds one item per row of a code-and-name list, keyed "c" and the code when
// the code is numeric, by the code itself otherwise.
void MostrarDatosLista(QTreeWidget* lista, const Comun::Variant& codigosNombres);

// Asked of the data server once a run for each reference database and language.
QString NombreProvincia(std::int16_t codigo);

QString NombreMunicipio(std::int16_t codigo);
QString NombreCalle(const QString& codigo);
Comun::Variant ObtenerBancos();

}  // namespace GeneralQV
