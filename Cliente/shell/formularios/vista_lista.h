#pragma once

#include <QString>

#include <cstdint>

class QAbstractItemModel;
class QAbstractItemView;
class QLabel;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// List views are tree views in report style. A pick list is a QTreeWidget
// whose item keeps its key in the data of its first column; a list of what
// the data server returned is a view over a model of its array
// (modelo_arreglo.h). The helpers that take a QTreeView serve both.
namespace GeneralQV {

// A report list over `modelo`, which it takes: rows of one line, no tree
// lines, no header of its own (the windows draw theirs on a band above it),
// the whole row selected and nothing edited. Every list view over a model is
// made here.
QTreeView* CrearVistaLista(QWidget* padre, const char* nombre, QAbstractItemModel* modelo);

// A list of items: no tree lines and no header of its own. Its cells, as
// those of the report lists, are drawn by DelegadoTexto.
QTreeWidget* CrearListaElementos(QWidget* padre, const char* nombre);

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto);
QString Clave(const QTreeWidgetItem* elemento);

// Makes the list visible at the given place (twips), over the window's other
// controls, whole rows high and moved as far as it needs to show whole
// inside its window.
void ActivarLista(QTreeWidget* lista, std::int32_t izquierda, std::int32_t arriba);
// The text of the item with that key, or the empty text.
QString ExisteValorLista(QTreeWidget* lista, const QString& clave);
// Sorts by a column (0 switches sorting off) and puts the sort marker beside
// the text of that column's header label "lblColN" of the window.
void MostrarOrdenColumna(QTreeView* lista, std::int16_t columna, QWidget* ventana, QLabel* marcador);
// Puts the sort marker beside the text of column `columna`'s header label,
// within the label; with no such label, left of the list. For a heading
// whose text changed.
void ColocarMarcadorOrden(const QTreeView* lista, int columna, const QWidget* ventana, QLabel* marcador);
void SeleccionarPrimerElemento(QTreeView* lista);
void SeleccionarUltimoElemento(QTreeView* lista);
// Item number from 1; a number outside the list is error 35600.
void SeleccionarElemento(QTreeView* lista, int numero);
// The list's current row (from 0), or -1.
int FilaActual(const QAbstractItemView* lista);
// True when the list's current row is also selected.
bool FilaSeleccionada(const QAbstractItemView* lista);
// Adds the current row to the selection (the row the arrow keys made current).
void SeleccionarFilaActual(QAbstractItemView* lista);
// Scrolls the current row into view.
void MostrarFilaActual(QAbstractItemView* lista);

}  // namespace GeneralQV
