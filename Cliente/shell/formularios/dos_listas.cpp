/*
 * Moves permit rows between a source and a target list and keeps the buttons around them in step.
 * The free functions build and place the controls and move a row, while DosListas only holds
 * pointers to them. A move or a change of current row ends in PresentaBotones, which works the
 * button states out afresh from the lists, so none is stored. FiltrarListas turns a mouse release
 * into Click and Enter into the caller's action.
 */
#include "dos_listas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <string>

#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Comun/ganchos.h"

namespace GeneralQV {

void OrdenarPorPermiso(QTreeWidget* lista) {
    // An empty list does not take the focus.
    if (lista->topLevelItemCount() == 0) return;
    lista->sortItems(0, Qt::AscendingOrder);
    lista->setFocus();
    if (lista->currentItem()) lista->scrollToItem(lista->currentItem());
}

// The row is rebuilt in the target from its key and first column, then the old one is deleted. The
// source must have a current row, which MoverUno checks first.
void MoverFila(QTreeWidget* origen, QTreeWidget* destino, bool siguienteEnOrigen) {
    QTreeWidgetItem* fila = origen->currentItem();
    // Taken before the row is deleted, as it tells which row comes next.
    const int posicion = origen->indexOfTopLevelItem(fila);
    // The new row is sorted in by OrdenarPorPermiso, once it is complete and current, so that the
    // list also scrolls to it.
    destino->setSortingEnabled(false);
    QTreeWidgetItem* movida = AnadirElemento(destino, Clave(fila), fila->text(0));
    destino->setCurrentItem(movida);
    OrdenarPorPermiso(destino);
    movida->setSelected(false);
    // Deleting the item takes it out of its list; it must not be used after this.
    delete fila;
    if (!siguienteEnOrigen) {
        origen->clearSelection();
        return;
    }
    if (const int filas = origen->topLevelItemCount(); filas > 0) {
        // With five rows, moving row 1 leaves the one that followed it at 1; moving the last, row
        // 4, gives min(4, 3) = 3, the new last row.
        QTreeWidgetItem* siguiente = origen->topLevelItem(std::min(posicion, filas - 1));
        origen->setCurrentItem(siguiente);
        siguiente->setSelected(true);
        // Sorting the target gave it the focus; this brings it back for the next move.
        origen->setFocus();
    }
}

QLabel* IconoPulsable(QWidget* padre, const char* nombre, QPushButton* boton, QStyle::StandardPixmap imagen) {
    QLabel* icono = CrearEtiqueta(padre, nombre);
    icono->setPixmap(QApplication::style()->standardIcon(imagen).pixmap(16, 16));
    // Worked out from the button's geometry, so the button must be placed first and share the same
    // parent. A button 24 pixels high gets its icon 4 pixels below its top.
    icono->setGeometry(boton->x() + 4, boton->y() + (boton->height() - 16) / 2, 16, 16);
    HacerPulsable(icono, [boton] {
        if (boton->isEnabled()) boton->click();
    });
    return icono;
}

QPushButton* CrearFlecha(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen, int arriba) {
    QPushButton* boton = CrearBoton(padre, nombre, {});
    boton->setIcon(QApplication::style()->standardIcon(imagen));
    ColocarTwips(boton, 4485, arriba, 1410, 315);
    return boton;
}

QTreeWidget* CrearListaPermisos(QWidget* padre, const char* nombre, int izquierda, int ancho) {
    auto* lista = CrearListaElementos(padre, nombre);
    lista->setColumnCount(1);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ColocarTwips(lista, izquierda, 1215, ancho, 3090);
    // A long list scrolls by whole rows: none shows cut at its foot.
    DejarFilasEnteras(lista);
    return lista;
}

QLabel* CrearCabecera(QWidget* padre, const char* nombre, const QTreeWidget* lista, int ancho) {
    constexpr int kArriba = 990;
    QLabel* cabecera = CrearEtiqueta(padre, nombre);
    cabecera->setAutoFillBackground(true);
    cabecera->setBackgroundRole(QPalette::Mid);
    // The band ends where the list begins, so the list must already be in place.
    cabecera->setGeometry(lista->x(), TwipsAPixeles(kArriba), ancho, lista->y() - TwipsAPixeles(kArriba));
    return cabecera;
}

void TituloCabecera(QLabel* cabecera, const QTreeWidget* lista, const QString& texto) {
    qsizetype blancos = 0;
    while (blancos < texto.size() && texto[blancos] == QLatin1Char(' ')) ++blancos;
    const int delante = cabecera->fontMetrics().horizontalAdvance(texto.left(blancos));
    // Leading blanks count towards the indent, so that the first visible letter lines up: an
    // indent of 10 with blanks 6 wide leaves 4. It stops at 0 because QLabel takes a negative
    // indent as leave to choose its own.
    cabecera->setIndent(std::max(0, SangriaCabecera(lista) - delante));
    cabecera->setText(texto);
}

void DosListas::PresentaBotones() const {
    const bool izquierda = fuente->topLevelItemCount() > 0;
    // A list can have rows and no current one; then only the move of all rows is enabled.
    unoF->setEnabled(izquierda && fuente->currentItem());
    todosF->setEnabled(izquierda);
    const bool derecha = destino->topLevelItemCount() > 0;
    unoB->setEnabled(derecha && destino->currentItem());
    todosB->setEnabled(derecha);
    aceptar->setEnabled(derecha);
    picAceptar->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16, derecha ? QIcon::Normal : QIcon::Disabled));
}

// The connections keep a copy of the struct, which may itself go away, but its pointers must be
// set before this call and stay valid while `contexto` lives.
void DosListas::SeguirFilaActual(QObject* contexto) const {
    for (QTreeWidget* lista : {fuente, destino})
        QObject::connect(lista, &QTreeWidget::currentItemChanged, contexto, [listas = *this] { listas.PresentaBotones(); });
}

void DosListas::MoverUno(QTreeWidget* origen) const {
    Comun::Ganchos::PunteroOcupado ocupado;
    if (!origen->currentItem()) return;
    // Only a move out of the source selects the next row there, which lets the user send several
    // in a row.
    MoverFila(origen, origen == fuente ? destino : fuente, origen == fuente);
    PresentaBotones();
    // Repaints now but leaves clicks and keys queued, so a second move cannot start inside this
    // one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DosListas::Click(QTreeWidget* lista) const {
    QTreeWidget* otra = lista == fuente ? destino : fuente;
    if (lista->topLevelItemCount() > 0) {
        // Enables only; switching a button off is left to PresentaBotones.
        if (lista->currentItem() && !Clave(lista->currentItem()).isEmpty()) (lista == fuente ? unoF : unoB)->setEnabled(true);
        return;
    }
    if (otra->topLevelItemCount() > 0) otra->clearSelection();
    PresentaBotones();
}

// Mouse events reach a list's viewport and keys the list itself, so the window's filter has to be
// installed on both.
bool DosListas::FiltrarListas(QObject* objeto, QEvent* evento, const char* ventana,
                              const std::function<void(QTreeWidget*)>& enter) const {
    for (QTreeWidget* lista : {fuente, destino}) {
        const std::string nombre = std::string(ventana) + (lista == fuente ? ".lsvDeclaraciones" : ".lsvDeclaracionesACrear");
        if (objeto == lista->viewport() && evento->type() == QEvent::MouseButtonRelease) {
            EjecutarProtegido(ventana, (nombre + "_Click").c_str(), [&] { Click(lista); });
            // The list still handles the release itself.
            return false;
        }
        if (objeto == lista && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            // Arrows and other keys go on to the list, where they change the current row.
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
            EjecutarProtegido(ventana, (nombre + "_KeyPress").c_str(), [&] { enter(lista); });
            return true;
        }
    }
    return false;
}

}  // namespace GeneralQV
