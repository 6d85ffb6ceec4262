#pragma once

#include <QStyledItemDelegate>

namespace GeneralQV {

// Draws a list's cells of one line of plain text as the platform's delegate
// does, but lays each text out once: the platform's own lays it out four
// times (to measure it, to place it, to elide it and to draw it), which is
// most of the time a long list takes to paint. Cells with anything else (a
// picture, a check box, several lines) are left to the platform.
class DelegadoTexto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
};

}  // namespace GeneralQV
