#include "dos_listas.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/vista_lista.h"

namespace GeneralQV {

bool FilaSeleccionada(const QTreeWidget* lista) {
    const QTreeWidgetItem* actual = lista->currentItem();
    return actual && actual->isSelected();
}

void OrdenarPorPermiso(QTreeWidget* lista) {
    if (lista->topLevelItemCount() == 0) return;
    lista->sortItems(0, Qt::AscendingOrder);
    lista->setFocus();
    if (lista->currentItem()) lista->scrollToItem(lista->currentItem());
}

void MoverFila(QTreeWidget* origen, QTreeWidget* destino, bool siguienteEnOrigen) {
    QTreeWidgetItem* fila = origen->currentItem();
    const int posicion = origen->indexOfTopLevelItem(fila);
    destino->setSortingEnabled(false);
    QTreeWidgetItem* movida = AnadirElemento(destino, Clave(fila), fila->text(0));
    destino->setCurrentItem(movida);
    OrdenarPorPermiso(destino);
    movida->setSelected(false);
    delete fila;
    if (!siguienteEnOrigen) {
        origen->clearSelection();
        return;
    }
    if (const int filas = origen->topLevelItemCount(); filas > 0) {
        QTreeWidgetItem* siguiente = origen->topLevelItem(std::min(posicion, filas - 1));
        origen->setCurrentItem(siguiente);
        siguiente->setSelected(true);
        origen->setFocus();
    }
}

QLabel* IconoPulsable(QWidget* padre, const char* nombre, QPushButton* boton, QStyle::StandardPixmap imagen) {
    QLabel* icono = CrearEtiqueta(padre, nombre);
    icono->setPixmap(padre->style()->standardIcon(imagen).pixmap(16, 16));
    icono->setGeometry(boton->x() + 4, boton->y() + (boton->height() - 16) / 2, 16, 16);
    HacerPulsable(icono, [boton] {
        if (boton->isEnabled()) boton->click();
    });
    return icono;
}

}  // namespace GeneralQV
