#pragma once

// The rows of a list view as a user sees them, read through its model: the
// same for a list over a model of its own and for a QTreeWidget. Qt Widgets
// only, for the tests and for the plugins that drive the built program.

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTreeView>

namespace Vista {

inline int Filas(const QAbstractItemView* lista) { return lista->model()->rowCount(); }

inline QString Texto(const QAbstractItemView* lista, int fila, int columna) {
    return lista->model()->index(fila, columna).data().toString();
}

// A column of every row, in the order shown.
inline QStringList Columna(const QAbstractItemView* lista, int columna) {
    QStringList textos;
    for (int fila = 0; fila < Filas(lista); ++fila) textos << Texto(lista, fila, columna);
    return textos;
}

// Every column of a row.
inline QStringList Fila(const QAbstractItemView* lista, int fila) {
    QStringList textos;
    for (int columna = 0; columna < lista->model()->columnCount(); ++columna) textos << Texto(lista, fila, columna);
    return textos;
}

inline bool Seleccionada(const QAbstractItemView* lista, int fila) {
    return lista->selectionModel()->isSelected(lista->model()->index(fila, 0));
}

inline QList<int> FilasSeleccionadas(const QAbstractItemView* lista) {
    QList<int> filas;
    for (int fila = 0; fila < Filas(lista); ++fila)
        if (Seleccionada(lista, fila)) filas << fila;
    return filas;
}

// A column of the selected rows, in the order shown.
inline QStringList ColumnaSeleccionada(const QAbstractItemView* lista, int columna) {
    QStringList textos;
    for (const int fila : FilasSeleccionadas(lista)) textos << Texto(lista, fila, columna);
    return textos;
}

// The row made current by the program, as a window does.
inline void HacerActual(QAbstractItemView* lista, int fila) { lista->setCurrentIndex(lista->model()->index(fila, 0)); }

// The current row when it is also selected, or -1.
inline int FilaElegida(const QAbstractItemView* lista) {
    const int fila = lista->currentIndex().isValid() ? lista->currentIndex().row() : -1;
    return fila >= 0 && Seleccionada(lista, fila) ? fila : -1;
}

// Where the row stands on the viewport, its shown columns together.
inline QRect Rectangulo(const QTreeView* lista, int fila) {
    QRect rectangulo;
    for (int columna = 0; columna < lista->model()->columnCount(); ++columna)
        rectangulo |= lista->visualRect(lista->model()->index(fila, columna));
    return rectangulo;
}

}  // namespace Vista
