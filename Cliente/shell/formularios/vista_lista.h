#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// List views are QTreeWidgets in report style; an item's key is kept in the
// data of its first column.
namespace GeneralQV {

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto);
QString Clave(const QTreeWidgetItem* elemento);

// Makes the list visible at the given place (twips), over the window's other
// controls, whole rows high and moved as far as it needs to show whole
// inside its window.
void ActivarLista(QTreeWidget* lista, std::int32_t izquierda, std::int32_t arriba);
// The text of the item with that key, or the empty text.
QString ExisteValorLista(QTreeWidget* lista, const QString& clave);
// Sorts by a column (0 switches sorting off) and puts the sort marker at the
// right end of that column's header label "lblColN" of the window.
void MostrarOrdenColumna(QTreeWidget* lista, std::int16_t columna, QWidget* ventana, QLabel* marcador);
void SeleccionarPrimerElemento(QTreeWidget* lista);
void SeleccionarUltimoElemento(QTreeWidget* lista);
// Item number from 1; a number outside the list is error 35600.
void SeleccionarElemento(QTreeWidget* lista, std::int16_t numero);

}  // namespace GeneralQV
