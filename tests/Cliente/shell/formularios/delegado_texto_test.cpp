/*
 * Compares the pictures of one list drawn by two delegates. The test fills a model with two equal
 * rows, sets up one view over it and has Dibujo swap the delegate and grab the image, so nothing
 * but the delegate differs between them. The cases cover accents, both alignments, selection,
 * texts too long for their column and a text with a line break.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <ostream>

#include "Cliente/shell/formularios/delegado_texto.h"

namespace {

// What a list shows, drawn by the platform's delegate and then by the
// program's: the two pictures must be the same, pixel for pixel.
struct Celdas {
    const char* caso;
    // One text for each column, repeated in both rows.
    QStringList textos;
    Qt::Alignment alineacion;
    // Makes only the first row current, so the picture holds a selected row and a plain one.
    bool seleccionada;
};

void PrintTo(const Celdas& celdas, std::ostream* salida) { *salida << celdas.caso; }

class DelegadoTexto : public ::testing::TestWithParam<Celdas> {};

QImage Dibujo(QTreeView& lista, QAbstractItemDelegate* delegado) {
    lista.setItemDelegate(delegado);
    lista.viewport()->update();
    // Pending layout and paint events are handled first, so the image doesn't catch the view
    // halfway through the change of delegate.
    QApplication::processEvents();
    return lista.grab().toImage();
}

TEST_P(DelegadoTexto, DibujaLaCeldaComoLaPlataforma) {
    const Celdas& celdas = GetParam();
    QStandardItemModel modelo(2, static_cast<int>(celdas.textos.size()));
    for (int fila = 0; fila < 2; ++fila)
        for (int columna = 0; columna < celdas.textos.size(); ++columna) {
            auto* elemento = new QStandardItem(celdas.textos[columna]);
            elemento->setTextAlignment(celdas.alineacion);
            modelo.setItem(fila, columna, elemento);
        }
    QTreeView lista;
    lista.setRootIsDecorated(false);
    lista.setHeaderHidden(true);
    lista.setAllColumnsShowFocus(true);
    lista.setModel(&modelo);
    // The columns are narrow on purpose: 90 pixels can't hold the long texts of the cut-off cases,
    // while the three columns, 270 in all, fit the 320 of the view.
    for (int columna = 0; columna < celdas.textos.size(); ++columna) lista.setColumnWidth(columna, 90);
    lista.resize(320, 80);
    lista.show();
    lista.activateWindow();
    lista.setFocus();
    if (celdas.seleccionada) lista.setCurrentIndex(modelo.index(0, 0));

    QStyledItemDelegate plataforma;
    GeneralQV::DelegadoTexto programa;
    const QImage esperado = Dibujo(lista, &plataforma);
    const QImage dibujado = Dibujo(lista, &programa);
    // The view doesn't own its delegates, and both locals are destroyed before it, so it lets go
    // of them here.
    lista.setItemDelegate(nullptr);
    EXPECT_TRUE(dibujado == esperado) << celdas.caso;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DelegadoTexto,
    ::testing::Values(
        Celdas{"textos", {"B12345678", "EMPRESA UNO", "HARRIZURI"}, Qt::AlignLeft | Qt::AlignVCenter, false},
        Celdas{"acentos", {"PEÑAL", "Ñandú Çà", "ÁÉÍÓÚ"}, Qt::AlignLeft | Qt::AlignVCenter, false},
        Celdas{"cifras", {"1.234,56", "90.000", "0"}, Qt::AlignRight | Qt::AlignVCenter, false},
        Celdas{"seleccionada", {"B12345678", "EMPRESA UNO", "1.234,56"}, Qt::AlignLeft | Qt::AlignVCenter, true},
        Celdas{"recortada", {"SOCIEDAD DE MÁQUINAS RECREATIVAS DEL NORTE", "HARRIZURI/PEÑALBA DE ARRIBA", "x"},
               Qt::AlignLeft | Qt::AlignVCenter, true},
        Celdas{"cifra_recortada", {"123.456.789.012,34", "1", ""}, Qt::AlignRight | Qt::AlignVCenter, false},
        Celdas{"dos_lineas", {"uno\ndos", "tres", ""}, Qt::AlignLeft | Qt::AlignVCenter, false}),
    [](const ::testing::TestParamInfo<Celdas>& info) { return std::string(info.param.caso); });

}  // namespace
