#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Comun/variant.h"

namespace GeneralQV {

// The text of a cell, made from a row of the array.
using TextoCelda = std::function<QString(const Comun::Variant& arreglo, int fila)>;

// The array's column `columna` as text, as it stands.
TextoCelda TextoDe(int columna);

// One column of a list over an array: its caption, the text of its cell in a
// row of the array, and where that text stands in the cell; and, when its
// text is the array's column `origen` as it stands (blanks aside), that
// column, so that a long list is found in order on the array's own texts.
struct ColumnaArreglo {
    QString titulo;
    TextoCelda texto;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    int origen = -1;
};

// The rows of a list view over a two-dimensional array of the data server
// (column, row; its rows from 1, row 0 unused): a cell becomes text only when
// the view asks for it, and the list keeps the numbers of the array's rows in
// the order shown, so that sorting or moving a row never copies the array.
// Lists that move rows between them share one array.
class ModeloArreglo : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloArreglo(std::vector<ColumnaArreglo> columnas, QObject* padre = nullptr);

    // Shows every row of `arreglo` in its order, or none (for a list that
    // takes rows from another over the same array); Null or Empty shows none.
    void Mostrar(std::shared_ptr<const Comun::Variant> arreglo, bool todasLasFilas = true);
    const std::shared_ptr<const Comun::Variant>& Arreglo() const { return arreglo_; }

    int Filas() const { return static_cast<int>(filas_.size()); }
    // The array's row that the list shows at `fila` (from 0).
    int FilaArreglo(int fila) const { return filas_.at(fila); }
    // The value of the array's column `columna` in the list's row `fila`.
    const Comun::Variant& Valor(int columna, int fila) const { return (*arreglo_)(columna, FilaArreglo(fila)); }
    QString Texto(int fila, int columna) const;
    // The first row whose array column `columna` holds the number `clave`, or -1.
    int BuscarFila(int columna, std::int32_t clave) const;

    // Adds the array's row `filaArreglo` at the end of the list.
    void AnadirFila(int filaArreglo);
    void QuitarFila(int fila);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // By the texts shown, in the order of the program's lists; rows already
    // in that order (as the server returns them) are left as they are.
    void sort(int columna, Qt::SortOrder orden) override;

private:
    bool Ordenadas(int columna, Qt::SortOrder orden) const;

    std::vector<ColumnaArreglo> columnas_;
    std::shared_ptr<const Comun::Variant> arreglo_;
    std::vector<int> filas_;
};

}  // namespace GeneralQV
