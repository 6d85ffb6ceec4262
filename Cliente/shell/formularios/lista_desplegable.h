#pragma once

#include <QRect>

#include <functional>

class QAbstractItemView;
class QEvent;
class QLineEdit;
class QObject;
class QTreeWidget;
class QWidget;

namespace GeneralQV {

// Opens a pick list over the other controls of its window, beside `caja`
// (the box or button it belongs to, in the coordinates of the list's
// parent): `filas` whole rows high (all its rows when it has fewer), under
// the box or, where the visible part of its window ends first, over it;
// moved left as far as it needs to show whole. When neither side has room
// for all of them, it takes the side with more room and as many whole rows
// as fit there.
void DesplegarLista(QAbstractItemView* lista, const QRect& caja, int filas);

// The hidden quarter list "lsvPeriodos" of a window, a child of `padre` that
// drops down over the other controls; `filtro` sees its keys and focus.
QTreeWidget* CrearListaPeriodos(QWidget* padre, QObject* filtro);

// The keys and focus of an open quarter list, for its window's event filter:
// Enter runs `elegir`, Enter and Escape close it and give the focus back to
// `boton`, losing the focus closes it. True when the event is used up.
bool FiltrarListaPeriodos(QTreeWidget* lista, QEvent* evento, QWidget* boton, const std::function<void()>& elegir);

// Opens the quarter list `lsvPeriodos` of `ventana` under the quarter box
// `caja`, filled with the four quarters of the current language, all of them
// in view, with the quarter the box shows (else the first) selected, and
// gives it the focus.
void DesplegarPeriodos(QWidget* ventana, QTreeWidget* lista, const QLineEdit* caja);

}  // namespace GeneralQV
