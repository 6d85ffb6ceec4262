/*
 * Builds flat report lists on Qt tree views and handles their selection, scrolling and sorting.
 * Both kinds of list come from one private template, and the row helpers go through the view's
 * model and selection model, so they work the same over items and over a model. The select
 * functions check the row count first and then share one helper. Rows count from 0 here, except
 * the number that SeleccionarElemento takes, which starts at 1.
 */
#include "vista_lista.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

#include "Comun/error_ejecucion.h"
#include "controles.h"
#include "delegado_texto.h"
#include "filas_legibles.h"
#include "lista_desplegable.h"
#include "twips.h"

namespace GeneralQV {

namespace {
constexpr int kRolClave = Qt::UserRole;
constexpr int kIndiceFueraDeLimites = 35600;
// The rows a pick list shows: as many as its height held when it first opened.
constexpr const char* kFilasDesplegadas = "filasDesplegadas";

// A view without a model counts as empty, so callers that test for 0 stop before they use the
// model.
int Filas(const QAbstractItemView* lista) { return lista->model() ? lista->model()->rowCount() : 0; }

// The caller must have checked that `fila` exists. The row is added to the selection without
// clearing it; setCurrentIndex then applies the view's own selection mode to whatever was selected
// before.
void seleccionar(QTreeView* lista, int fila, bool desplazar) {
    const QModelIndex indice = lista->model()->index(fila, 0);
    lista->selectionModel()->select(indice, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lista->setCurrentIndex(indice);
    if (desplazar) MostrarFilaActual(lista);
}
// A list without tree lines or a header of its own, its cells drawn by
// DelegadoTexto: what the program's report lists and item lists share.
template <typename Lista>
Lista* CrearLista(QWidget* padre, const char* nombre) {
    auto* lista = CrearControl<Lista>(padre, nombre);
    lista->setRootIsDecorated(false);
    lista->setHeaderHidden(true);
    // A view does not own its delegate, so the list is made its parent and deletes it.
    lista->setItemDelegate(new DelegadoTexto(lista));
    return lista;
}
}  // namespace

QTreeView* CrearVistaLista(QWidget* padre, const char* nombre, QAbstractItemModel* modelo) {
    auto* lista = CrearLista<QTreeView>(padre, nombre);
    lista->setAllColumnsShowFocus(true);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one line each: the view need not measure every row of a long list.
    lista->setUniformRowHeights(true);
    // setModel takes no ownership; as a child of the list, the model is deleted with it.
    modelo->setParent(lista);
    lista->setModel(modelo);
    return lista;
}

QTreeWidget* CrearListaElementos(QWidget* padre, const char* nombre) { return CrearLista<QTreeWidget>(padre, nombre); }

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto) {
    auto* elemento = new QTreeWidgetItem(lista, QStringList{texto});
    elemento->setData(0, kRolClave, clave);
    return elemento;
}

QString Clave(const QTreeWidgetItem* elemento) { return elemento->data(0, kRolClave).toString(); }

void ActivarLista(QTreeWidget* lista, std::int32_t izquierda, std::int32_t arriba) {
    try {
        if (!lista->property(kFilasDesplegadas).isValid()) {
            // Starts at 1, so a list too low for two rows still shows one. If n rows took 20n
            // pixels, a list 65 high would keep 3: 60 fits, 80 does not. Later openings reuse the
            // stored count, whatever height the list has by then.
            int filas = 1;
            while (AltoParaFilas(lista, filas + 1) <= lista->height()) ++filas;
            lista->setProperty(kFilasDesplegadas, filas);
        }
        DesplegarLista(lista, QRect(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), 0, 0),
                       lista->property(kFilasDesplegadas).toInt());
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.ActivarLista\n");
    }
}

QString ExisteValorLista(QTreeWidget* lista, const QString& clave) {
    try {
        // Keys compare case-sensitively and the first match wins. A matching item with no text
        // gives the same empty result as no match.
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (Clave(lista->topLevelItem(i)) == clave) return lista->topLevelItem(i)->text(0);
        return {};
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.ExisteValorLista\n");
    }
}

void ColocarMarcadorOrden(const QTreeView* lista, int columna, const QWidget* ventana, QLabel* marcador) {
    int izquierda = lista->x() - marcador->width();
    // In capitals because the object names are upper-cased before comparing: column 3 finds
    // lblCol3 as LBLCOL3.
    const QString nombre = QStringLiteral("LBLCOL%1").arg(columna);
    if (ventana)
        for (const QLabel* etiqueta : ventana->findChildren<QLabel*>())
            if (etiqueta->objectName().toUpper() == nombre) {
                constexpr int kSeparacion = 4;
                const int texto = etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) + kSeparacion;
                // The cap keeps the marker inside the label. With the label at 100, 80 wide, and a
                // marker 10 wide, a text of 50 puts it at 154; a text of 90 would give 194 but
                // stops at 170.
                izquierda = etiqueta->x() + std::min(texto, etiqueta->width() - marcador->width());
                break;
            }
    marcador->move(izquierda, marcador->y());
}

void MostrarOrdenColumna(QTreeView* lista, std::int16_t columna, QWidget* ventana, QLabel* marcador) {
    // With no rows, the marker and the sorting stay as they were.
    if (!lista || Filas(lista) == 0) return;
    if (columna == 0) {
        if (marcador) marcador->setVisible(false);
        // The rows keep the order of the last sort; switching sorting off does not bring back an
        // earlier one.
        lista->setSortingEnabled(false);
        lista->setFocus();
        if (lista->isVisible()) MostrarFilaActual(lista);
        return;
    }
    // With sorting still on, moving the indicator would sort at once and switching it on below
    // would sort again. The direction is the one the header already holds, so a caller that wants
    // another sets it beforehand.
    lista->setSortingEnabled(false);
    if (lista->isVisible()) lista->setFocus();
    // Switching sorting on sorts by the indicator's column: the one sort.
    lista->header()->setSortIndicator(columna, lista->header()->sortIndicatorOrder());
    lista->setSortingEnabled(true);
    if (marcador) {
        marcador->setVisible(true);
        ColocarMarcadorOrden(lista, columna, ventana, marcador);
    }
    if (lista->isVisible()) MostrarFilaActual(lista);
}

void SeleccionarPrimerElemento(QTreeView* lista) {
    if (Filas(lista) > 0) seleccionar(lista, 0, true);
}

void SeleccionarUltimoElemento(QTreeView* lista) {
    if (Filas(lista) > 0) seleccionar(lista, Filas(lista) - 1, lista->isVisible());
}

void SeleccionarElemento(QTreeView* lista, int numero) {
    // An empty list returns quietly whatever the number; the error is raised only when there are
    // rows. With 5 rows, 5 selects row 4, while 0 and 6 raise it.
    if (Filas(lista) == 0) return;
    if (numero < 1 || numero > Filas(lista)) Comun::LanzarError(kIndiceFueraDeLimites, "Índice fuera de los límites");
    seleccionar(lista, numero - 1, lista->isVisible());
}

int FilaActual(const QAbstractItemView* lista) {
    const QModelIndex actual = lista->currentIndex();
    return actual.isValid() ? actual.row() : -1;
}

bool FilaSeleccionada(const QAbstractItemView* lista) {
    const QModelIndex actual = lista->currentIndex();
    // Column 0 stands for the whole row, as the helpers here select by rows.
    return actual.isValid() && lista->selectionModel()->isSelected(actual.siblingAtColumn(0));
}

void SeleccionarFilaActual(QAbstractItemView* lista) {
    const QModelIndex actual = lista->currentIndex();
    if (actual.isValid())
        lista->selectionModel()->select(actual.siblingAtColumn(0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void MostrarFilaActual(QAbstractItemView* lista) {
    // At the row's first column, as a list view scrolls to an item.
    if (const QModelIndex actual = lista->currentIndex(); actual.isValid()) lista->scrollTo(actual.siblingAtColumn(0));
}

}  // namespace GeneralQV
