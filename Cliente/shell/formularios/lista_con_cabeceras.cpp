/*
 * Builds a report list under a band of label headings and keeps each heading lined up with its
 * column. CrearListaConCabeceras makes the widgets, then ColocarColumnas gives the columns their
 * widths and lays the headings over them through CabeceraSobreColumna. CabeceraDeCifras measures
 * the geometry left by that step, so it has to run after it, and Titular repeats it when a caption
 * changes. Headings count from 0 and skip the key column, so heading n belongs to column n + 1.
 */
#include "lista_con_cabeceras.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include <algorithm>

#include "Cliente/shell/formularios/columna_clave.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/estilo_programa.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"

namespace GeneralQV {

int SangriaCabecera(const QAbstractItemView* lista) {
    // The headings stand over the list's border, the columns inside it.
    return MargenIzquierdoCeldas(lista) + lista->frameWidth();
}

int CabeceraSobreColumna(QTreeView* lista, int columna, int ancho, QLabel* cabecera, int izquierda, int arriba,
                         int alto, int extra) {
    lista->setColumnWidth(columna, ancho);
    cabecera->setGeometry(izquierda, arriba, ancho + extra, alto);
    cabecera->setIndent(SangriaCabecera(lista));
    cabecera->raise();
    // `extra` is left out, so widening a heading never shifts the one after it.
    return izquierda + ancho;
}

ListaConCabeceras CrearListaConCabeceras(QWidget* padre, const char* nombreLista, QAbstractItemModel* modelo,
                                         std::initializer_list<const char*> cabeceras, int ancho, int alto,
                                         int altoBanda, int reserva) {
    ListaConCabeceras l;
    l.bloque = CrearControl<QWidget>(padre, "bloqueLista");
    l.banda = CrearControl<QFrame>(l.bloque, "shpColumn");
    l.banda->setFrameShape(QFrame::Panel);
    l.banda->setFrameShadow(QFrame::Raised);
    l.banda->setGeometry(0, 0, ancho, altoBanda);
    for (const char* nombre : cabeceras) l.cabeceras.push_back(CrearEtiqueta(l.bloque, nombre));
    l.lista = CrearVistaLista(l.bloque, nombreLista, modelo);
    l.lista->header()->setStretchLastSection(false);
    l.lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // However high it was drawn, the rows promised before the bar fit.
    alto = std::max(alto, AltoParaFilas(l.lista, ListaConCabeceras::kFilasSinBarra));
    l.lista->setGeometry(0, altoBanda, ancho, alto);
    // The block's size is fixed here once; ColocarColumnas later changes only the list and the
    // band, and `reserva` is the room they have to grow.
    l.bloque->setFixedSize(ancho + reserva, altoBanda + alto);
    return l;
}

void ListaConCabeceras::ColocarColumnas(std::span<const int> anchos, int ultimaConBarra, bool conBarra, int margen,
                                        bool cabeceraSobreBarra) {
    const int columnas = static_cast<int>(anchos.size());
    // 10 twips come to 0 whole pixels, so the first heading starts at the block's edge.
    int izquierda = TwipsAPixeles(10);
    int anchoTwips = 0;
    for (int columna = 0; columna < columnas; ++columna) {
        const bool ultima = columna == columnas - 1;
        const int twips = ultima && conBarra ? ultimaConBarra : anchos[columna];
        anchoTwips += twips;
        // Each width is rounded down by itself: two columns of 100 twips take 6 + 6 = 12 pixels,
        // while their sum, 200 twips, would give 13.
        const int ancho = TwipsAPixeles(twips);
        // The key column has no heading and does not move `izquierda`, though its twips already
        // count in the list's width.
        if (columna == 0) {
            lista->setColumnWidth(columna, ancho);
            continue;
        }
        const int extra = ultima && conBarra && cabeceraSobreBarra ? TwipsAPixeles(kAnchoBarra) : 0;
        izquierda = CabeceraSobreColumna(lista, columna, ancho, cabeceras[columna - 1], izquierda, margen,
                                         banda->height() - 2 * margen, extra);
    }
    OcultarColumnaClave(lista);
    if (conBarra) anchoTwips += kAnchoBarra;
    lista->setFixedWidth(TwipsAPixeles(anchoTwips));
    banda->setFixedWidth(lista->width());
}

void ListaConCabeceras::CabeceraDeCifras(int cabecera) const {
    QLabel* etiqueta = cabeceras[static_cast<std::size_t>(cabecera)];
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int sangria = MargenDerechoCifras(lista) - lista->frameWidth();
    // A heading that also spans the bar's room ends over its figures all the
    // same, unless its caption needs that room not to be cut.
    const int sobreBarra = etiqueta->width() - lista->columnWidth(cabecera + 1);
    const int hueco = etiqueta->contentsRect().width() - etiqueta->fontMetrics().horizontalAdvance(etiqueta->text());
    // With an indent of 4, 16 pixels over the bar and 30 free, the text is set in by 20; with only
    // 12 free, by 12; a caption too long for its label still keeps the 4.
    etiqueta->setIndent(std::max(sangria, std::min(sangria + sobreBarra, hueco)));
}

void ListaConCabeceras::Titular(int cabecera, const QString& texto) const {
    QLabel* etiqueta = cabeceras[static_cast<std::size_t>(cabecera)];
    etiqueta->setText(texto);
    // Right alignment is the mark of a heading of figures: its indent depends on the caption's
    // width, so a new text needs it worked out again.
    if (etiqueta->alignment() & Qt::AlignRight) CabeceraDeCifras(cabecera);
}

}  // namespace GeneralQV
