#pragma once

#include <initializer_list>
#include <span>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QFrame;
class QLabel;
class QString;
class QTreeView;
class QWidget;

namespace GeneralQV {

// A report list under a raised band of column headings, each heading a label
// of its own on the band; the list's first column holds the row's key and
// stays hidden.
struct ListaConCabeceras {
    // The scroll bar's room beside the list, in twips, and the rows that fit
    // before the bar shows.
    static constexpr int kAnchoBarra = 250;
    static constexpr int kFilasSinBarra = 16;

    QWidget* bloque = nullptr;
    QFrame* banda = nullptr;
    QTreeView* lista = nullptr;
    // One per visible column, in column order.
    std::vector<QLabel*> cabeceras;

    // The columns' widths in twips, one per column of the list's model, the
    // key column first; with `conBarra` the last is `ultimaConBarra` wide and
    // the list and band take the bar's room too. Each heading goes over its
    // column, `margen` pixels inside the band above and below; the last
    // heading also over the bar's room when `cabeceraSobreBarra`, so that its
    // caption is not cut when its column narrows; a heading's text starts
    // where its column's texts do.
    void ColocarColumnas(std::span<const int> anchos, int ultimaConBarra, bool conBarra, int margen,
                         bool cabeceraSobreBarra);
    // Aligns heading `cabecera` (from 0) to the right, its text ending where
    // the figures of its column end, also when it spans the bar's room and
    // its caption leaves room for it; after ColocarColumnas.
    void CabeceraDeCifras(int cabecera) const;
    // Gives heading `cabecera` its caption, a heading of figures placed again
    // for it.
    void Titular(int cabecera, const QString& texto) const;
};

// The indent of a heading laid over a column of `lista` from the list's
// outer edge: its text starts where the column's texts do.
int SangriaCabecera(const QAbstractItemView* lista);

// Makes column `columna` of `lista` `ancho` pixels wide and lays `cabecera`
// over it, from `izquierda` (its parent's pixels), `arriba` and `alto` high,
// `extra` pixels wider than the column, its text starting where the column's
// texts do. Returns where the next heading starts: headings placed by the
// columns' widths in pixels stay over their columns, which a sum in twips
// rounded once would not keep.
int CabeceraSobreColumna(QTreeView* lista, int columna, int ancho, QLabel* cabecera, int izquierda, int arriba,
                         int alto, int extra = 0);

// The block in `padre`: the list `nombreLista` over `modelo` (which it
// takes), `ancho` x `alto` pixels, under a band `altoBanda` high named
// "shpColumn", with the headings named in `cabeceras`; the block is `reserva`
// pixels wider than the list.
ListaConCabeceras CrearListaConCabeceras(QWidget* padre, const char* nombreLista, QAbstractItemModel* modelo,
                                         std::initializer_list<const char*> cabeceras, int ancho, int alto,
                                         int altoBanda, int reserva);

}  // namespace GeneralQV
