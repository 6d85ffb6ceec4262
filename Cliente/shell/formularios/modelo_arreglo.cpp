/*
 * Shows a two-dimensional variant array as a table without copying its cells. Mostrar takes a
 * share of the array and fills `filas_`, where each list row holds the number of an array row;
 * reading, adding, removing and sorting all go through those numbers and leave the array alone.
 * Sorting first asks Ordenadas whether there is anything to do, then reorders `filas_` and moves
 * the persistent indexes with it.
 */
#include "modelo_arreglo.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "Cliente/shell/nucleo/orden_textos.h"

namespace GeneralQV {

namespace {

// Whether `a` goes after `b` in the order asked.
bool Despues(const QString& a, const QString& b, Qt::SortOrder orden) {
    const int comparacion = CompararTextos(a, b);
    return orden == Qt::AscendingOrder ? comparacion > 0 : comparacion < 0;
}

}  // namespace

TextoCelda TextoDe(int columna) {
    return [columna](const Comun::Variant& arreglo, int fila) {
        const Comun::Variant& valor = arreglo(columna, fila);
        // Text cells are decoded straight from the array's own bytes; other values are first
        // converted to a string.
        if (const Comun::TextoCompacto* texto = valor.SiTexto())
            return QString::fromUtf8(texto->data(), static_cast<qsizetype>(texto->size()));
        return QString::fromStdString(valor.CStr());
    };
}

ModeloArreglo::ModeloArreglo(std::vector<ColumnaArreglo> columnas, QObject* padre)
    : QAbstractTableModel(padre), columnas_(std::move(columnas)) {}

void ModeloArreglo::Mostrar(std::shared_ptr<const Comun::Variant> arreglo, bool todasLasFilas) {
    beginResetModel();
    arreglo_ = std::move(arreglo);
    filas_.clear();
    if (todasLasFilas && arreglo_ && arreglo_->EsArreglo()) {
        // Row 0 is skipped: an upper bound of 3 gives rows 1, 2 and 3, and a bound of 0 gives
        // none. The max keeps a negative bound from becoming a huge size.
        filas_.resize(std::max(0, arreglo_->UBound(2)));
        std::iota(filas_.begin(), filas_.end(), 1);
    }
    endResetModel();
}

// `columna` is a column of the list here, while Valor takes a column of the array, and takes it
// first; the two numberings need not agree.
QString ModeloArreglo::Texto(int fila, int columna) const {
    return columnas_.at(columna).texto(*arreglo_, FilaArreglo(fila));
}

int ModeloArreglo::BuscarFila(int columna, std::int32_t clave) const {
    for (int fila = 0; fila < Filas(); ++fila)
        if (Valor(columna, fila).CLng() == clave) return fila;
    return -1;
}

// The row goes last even in a sorted list, and its number is not checked against the array.
void ModeloArreglo::AnadirFila(int filaArreglo) {
    beginInsertRows({}, Filas(), Filas());
    filas_.push_back(filaArreglo);
    endInsertRows();
}

// Only the list forgets the row; the array, which other lists may share, keeps it.
void ModeloArreglo::QuitarFila(int fila) {
    beginRemoveRows({}, fila, fila);
    filas_.erase(filas_.begin() + fila);
    endRemoveRows();
}

int ModeloArreglo::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : Filas(); }

int ModeloArreglo::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloArreglo::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    if (rol == Qt::DisplayRole) return Texto(indice.row(), indice.column());
    if (rol == Qt::TextAlignmentRole)
        return static_cast<int>(columnas_.at(indice.column()).alineacion);
    return {};
}

QVariant ModeloArreglo::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole && seccion >= 0 && seccion < columnCount())
        return columnas_[seccion].titulo;
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}

Qt::ItemFlags ModeloArreglo::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool ModeloArreglo::Ordenadas(int columna, Qt::SortOrder orden) const {
    const int origen = columnas_.at(columna).origen;
    // Rows of letters and digits alone are compared on the array's texts; the
    // others through their texts, one alive at a time: a long list in order
    // costs one comparison a row.
    QString anterior;
    bool hayAnterior = false;
    const Comun::TextoCompacto* b = Filas() > 0 && origen >= 0 ? Valor(origen, 0).SiTexto() : nullptr;
    for (int fila = 1; fila < Filas(); ++fila) {
        if (origen >= 0) {
            // Steps the pair forward: `a` takes the text of the row before and `b` that of this
            // row, so each value is fetched once.
            const Comun::TextoCompacto* a = std::exchange(b, Valor(origen, fila).SiTexto());
            if (const auto comparacion = a && b ? CompararLetrasYDigitos(*a, *b) : std::nullopt) {
                if (orden == Qt::AscendingOrder ? *comparacion > 0 : *comparacion < 0) return false;
                // `anterior` was not updated for this row, so a later row that needs the slow
                // comparison must read its predecessor again.
                hayAnterior = false;
                continue;
            }
        }
        if (!hayAnterior) anterior = Texto(fila - 1, columna);
        QString actual = Texto(fila, columna);
        if (Despues(anterior, actual, orden)) return false;
        anterior = std::move(actual);
        hayAnterior = true;
    }
    return true;
}

void ModeloArreglo::sort(int columna, Qt::SortOrder orden) {
    if (columna < 0 || columna >= columnCount() || Ordenadas(columna, orden)) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int n = Filas();
    std::vector<QString> textos(n);
    // Each text is made once here, not at every comparison of the sort.
    for (int fila = 0; fila < n; ++fila) textos[fila] = Texto(fila, columna);
    std::vector<int> antes(n);
    std::iota(antes.begin(), antes.end(), 0);
    // Stable, as a list view's own sort: rows of equal text keep their order.
    std::stable_sort(antes.begin(), antes.end(),
                     [&](int a, int b) { return Despues(textos[b], textos[a], orden); });
    std::vector<int> filas(n);
    std::vector<int> ahora(n);
    for (int posicion = 0; posicion < n; ++posicion) {
        // `antes` gives the old row for each new position and `ahora` the reverse. Texts C, A, B
        // in ascending order give `antes` 1, 2, 0 and `ahora` 2, 0, 1, and array rows 1, 2, 3
        // become 2, 3, 1.
        filas[posicion] = filas_[antes[posicion]];
        ahora[antes[posicion]] = posicion;
    }
    filas_ = std::move(filas);
    // The current and selected rows follow their rows.
    const QModelIndexList persistentes = persistentIndexList();
    QModelIndexList movidos;
    movidos.reserve(persistentes.size());
    for (const QModelIndex& indice : persistentes) movidos << index(ahora[indice.row()], indice.column());
    // Has to happen between the two layout signals, once `filas_` has its new order, or views
    // would keep pointing at the old positions.
    changePersistentIndexList(persistentes, movidos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace GeneralQV
