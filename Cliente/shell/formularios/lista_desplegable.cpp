/*
 * Opens pick lists as child widgets laid over a window's other controls, cut to whole rows that
 * fit the part of the window in view. DesplegarLista does the placing for any item view; the
 * quarter list is built on it, created hidden, opened by DesplegarPeriodos and closed by
 * FiltrarListaPeriodos from the window's event filter.
 */
#include "lista_desplegable.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <algorithm>

#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace GeneralQV {

namespace {

// The part of the list's window that shows, in the coordinates of the list's
// parent: every widget between them clips it, and the main window's work area
// clips a task window.
QRect AreaVisible(const QWidget* padre) {
    QRect area = padre->rect();
    const QWidget* ventana = padre;
    // Climbs to the top window or to the content of an MDI frame, cutting the area by each
    // parent's rectangle, moved into the coordinates of `padre`.
    for (; !ventana->isWindow() && !qobject_cast<const QMdiSubWindow*>(ventana->parentWidget());
         ventana = ventana->parentWidget())
        area &= QRect(padre->mapFrom(ventana->parentWidget(), QPoint()), ventana->parentWidget()->size());
    if (ventana->isVisible()) {
        const QRect visible = ventana->visibleRegion().boundingRect();
        // An empty region would leave the list no room at all, so it is not applied.
        if (!visible.isEmpty()) area &= QRect(padre->mapFrom(ventana, visible.topLeft()), visible.size());
    }
    return area;
}

}  // namespace

void DesplegarLista(QAbstractItemView* lista, const QRect& caja, int filas) {
    const int total = lista->model() ? lista->model()->rowCount(lista->rootIndex()) : 0;
    int mostradas = std::max(1, std::min(filas, total));
    const QRect area = lista->parentWidget() ? AreaVisible(lista->parentWidget()) : QRect(QPoint(), lista->size());
    const int debajo = area.bottom() - caja.bottom();
    const int encima = caja.top() - area.top();
    // Under the box if the rows fit there or that side is no smaller. With 30 pixels below, 250
    // above and rows needing 180, the list goes above, its top 180 pixels over the box's.
    const bool abajo = AltoParaFilas(lista, mostradas) <= debajo || debajo >= encima;
    while (mostradas > 1 && AltoParaFilas(lista, mostradas) > (abajo ? debajo : encima)) --mostradas;
    const int alto = AltoParaFilas(lista, mostradas);
    QRect sitio(caja.left(), abajo ? caja.bottom() + 1 : caja.top() - alto, lista->width(), alto);
    // The left limit is applied last, so a list wider than the area starts at its left edge.
    sitio.moveLeft(std::max(area.left(), std::min(sitio.left(), area.right() + 1 - sitio.width())));
    lista->setGeometry(sitio);
    lista->setVisible(true);
    lista->raise();
}

QTreeWidget* CrearListaPeriodos(QWidget* padre, QObject* filtro) {
    auto* lista = CrearListaElementos(padre, "lsvPeriodos");
    lista->setVisible(false);
    lista->installEventFilter(filtro);
    return lista;
}

bool FiltrarListaPeriodos(QTreeWidget* lista, QEvent* evento, QWidget* boton, const std::function<void()>& elegir) {
    if (evento->type() == QEvent::FocusOut) {
        lista->setVisible(false);
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        elegir();
    else if (tecla == Qt::Key_Escape)
        lista->setVisible(false);
    else
        return false;
    // Enter does not hide the list itself: moving the focus sends it a FocusOut, which comes back
    // through this filter and hides it.
    boton->setFocus();
    return true;
}

void DesplegarPeriodos(QWidget* ventana, QTreeWidget* lista, const QLineEdit* caja) {
    // Has to come first: the row count and the search for the box's text both read the items it
    // loads.
    CargaPeriodos(ventana);
    const int filas = lista->topLevelItemCount();
    DesplegarLista(lista, QRect(caja->mapTo(lista->parentWidget(), QPoint()), caja->size()), filas);
    // Positions count from 1: a match at index 2 selects 3, and with no match the first stays
    // selected.
    int elegido = 1;
    for (int i = 0; i < filas; ++i)
        if (lista->topLevelItem(i)->text(0) == caja->text()) elegido = i + 1;
    SeleccionarElemento(lista, static_cast<std::int16_t>(elegido));
    lista->setFocus();
}

}  // namespace GeneralQV
