#include "filas_legibles.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

namespace GeneralQV {

namespace {

// The tallest capitals and the deepest descenders of the program's texts.
const QString kMuestra = QStringLiteral("ÑÁÉÍÓÚÜgjpqy");

}  // namespace

int AltoFilaLegible(const QFontMetrics& metricas) {
    // The line is centred in the row: what the ink passes beyond the line on
    // either side needs as much room on both.
    const QRect tinta = metricas.tightBoundingRect(kMuestra);
    const int arriba = -tinta.top() - metricas.ascent();
    const int abajo = tinta.bottom() + 1 - metricas.descent();
    return metricas.height() + 2 * std::max({0, arriba, abajo});
}

int AltoParaFilas(const QAbstractItemView* lista, int filas) {
    QStyleOptionViewItem fila;
    fila.initFrom(lista);
    fila.font = lista->font();
    fila.features = QStyleOptionViewItem::HasDisplay;
    fila.text = kMuestra;
    const int altoFila = lista->style()->sizeFromContents(QStyle::CT_ItemViewItem, &fila, QSize(), lista).height();
    int alto = filas * altoFila + 2 * lista->frameWidth();
    if (const auto* arbol = qobject_cast<const QTreeView*>(lista); arbol && !arbol->isHeaderHidden())
        alto += arbol->header()->sizeHint().height();
    return alto;
}

void DejarFilasEnteras(QAbstractItemView* lista) {
    if (QLayout* disposicion = lista->parentWidget()->layout()) disposicion->activate();
    int filas = 1;
    while (AltoParaFilas(lista, filas + 1) <= lista->height()) ++filas;
    lista->setFixedHeight(AltoParaFilas(lista, filas));
}

void DarAltoLegible(QLabel* etiqueta) {
    etiqueta->setMinimumHeight(AltoFilaLegible(QFontMetrics(etiqueta->font())));
}

}  // namespace GeneralQV
