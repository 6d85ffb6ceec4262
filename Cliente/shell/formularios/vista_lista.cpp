#include "vista_lista.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "Comun/error_ejecucion.h"
#include "filas_legibles.h"
#include "lista_desplegable.h"
#include "twips.h"

namespace GeneralQV {

namespace {
constexpr int kRolClave = Qt::UserRole;
constexpr int kIndiceFueraDeLimites = 35600;
// The rows a pick list shows: as many as its height held when it first opened.
constexpr const char* kFilasDesplegadas = "filasDesplegadas";

void seleccionar(QTreeWidget* lista, QTreeWidgetItem* elemento, bool desplazar) {
    elemento->setSelected(true);
    lista->setCurrentItem(elemento);
    if (desplazar) lista->scrollToItem(lista->currentItem());
}
}  // namespace

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto) {
    auto* elemento = new QTreeWidgetItem(lista, QStringList{texto});
    elemento->setData(0, kRolClave, clave);
    return elemento;
}

QString Clave(const QTreeWidgetItem* elemento) { return elemento->data(0, kRolClave).toString(); }

void ActivarLista(QTreeWidget* lista, std::int32_t izquierda, std::int32_t arriba) {
    try {
        if (!lista->property(kFilasDesplegadas).isValid()) {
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
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (Clave(lista->topLevelItem(i)) == clave) return lista->topLevelItem(i)->text(0);
        return {};
    } catch (...) {
        Comun::RelanzarConEtiqueta("GeneralQV.ExisteValorLista\n");
    }
}

void MostrarOrdenColumna(QTreeWidget* lista, std::int16_t columna, QWidget* ventana, QLabel* marcador) {
    if (!lista || lista->topLevelItemCount() == 0) return;
    if (columna == 0) {
        if (marcador) marcador->setVisible(false);
        lista->setSortingEnabled(false);
        lista->setFocus();
        if (lista->isVisible() && lista->currentItem()) lista->scrollToItem(lista->currentItem());
        return;
    }
    lista->setSortingEnabled(false);
    if (lista->isVisible()) lista->setFocus();
    // Switching sorting on sorts by the indicator's column: the one sort.
    lista->header()->setSortIndicator(columna, lista->header()->sortIndicatorOrder());
    lista->setSortingEnabled(true);
    if (marcador) {
        int izquierda = lista->x();
        if (ventana)
            for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
                for (int n = 1; n <= columna; ++n)
                    if (etiqueta->objectName().toUpper() == QStringLiteral("LBLCOL%1").arg(n)) {
                        izquierda += etiqueta->width();
                        break;
                    }
        marcador->setVisible(true);
        marcador->move(izquierda - marcador->width(), marcador->y());
    }
    if (lista->isVisible() && lista->currentItem()) lista->scrollToItem(lista->currentItem());
}

void SeleccionarPrimerElemento(QTreeWidget* lista) {
    if (lista->topLevelItemCount() > 0) seleccionar(lista, lista->topLevelItem(0), true);
}

void SeleccionarUltimoElemento(QTreeWidget* lista) {
    if (lista->topLevelItemCount() > 0)
        seleccionar(lista, lista->topLevelItem(lista->topLevelItemCount() - 1), lista->isVisible());
}

void SeleccionarElemento(QTreeWidget* lista, std::int16_t numero) {
    if (lista->topLevelItemCount() == 0) return;
    if (numero < 1 || numero > lista->topLevelItemCount())
        Comun::LanzarError(kIndiceFueraDeLimites, "Índice fuera de los límites");
    seleccionar(lista, lista->topLevelItem(numero - 1), lista->isVisible());
}

}  // namespace GeneralQV
