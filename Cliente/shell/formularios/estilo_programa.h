#pragma once

class QStyle;
class QWidget;

namespace GeneralQV {

// The program's style: the platform's own, with every list row as high as
// its text needs, a caption that never fills its button edge to edge, the
// figures of a list (its right-aligned texts) kept off the right edge of
// their column, and the caret beside a selection shown only in the box with
// the focus; its standard pictures are read once. For QApplication::setStyle,
// which takes it.
QStyle* CrearEstiloPrograma();

// How far the texts of `lista` start from their column's left edge, and its
// figures end from the column's right edge: the indents of the headings
// drawn over them, for both to start or end together.
int MargenIzquierdoCeldas(const QWidget* lista);
int MargenDerechoCifras(const QWidget* lista);

}  // namespace GeneralQV
