/*
 * Hides the key column and sends the current cell to the next column whenever it lands there.
 */
#include "columna_clave.h"

#include <QItemSelectionModel>
#include <QTreeView>

namespace GeneralQV {

void OcultarColumnaClave(QTreeView* lista) {
    lista->setColumnHidden(0, true);
    // A repeated call hides the column again but must not connect twice.
    if (lista->property("ColumnaClaveOculta").toBool()) return;
    lista->setProperty("ColumnaClaveOculta", true);
    // The list needs its model by now.
    QItemSelectionModel* seleccion = lista->selectionModel();
    QObject::connect(seleccion, &QItemSelectionModel::currentChanged, lista, [lista, seleccion](const QModelIndex& actual) {
        // NoUpdate moves the current cell without touching the selection.
        if (actual.isValid() && lista->isColumnHidden(actual.column()) && lista->model()->columnCount() > 1)
            seleccion->setCurrentIndex(actual.siblingAtColumn(1), QItemSelectionModel::NoUpdate);
    });
}

}  // namespace GeneralQV
