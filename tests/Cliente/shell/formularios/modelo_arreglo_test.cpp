/*
 * Tests the array model that feeds the list views: cells turned into text on demand, sorting in
 * Spanish order, rows passed between two lists and refilling. A test builds a model with its view,
 * hands the model a shared constant array through Mostrar, and reads the outcome back from the
 * view's columns or the model's rows. The array has columns in its first dimension and rows in its
 * second, with the key in column 0 and the name in column 1.
 */
#include "Cliente/shell/formularios/modelo_arreglo.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "Cliente/shell/formularios/columna_clave.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "tests/apoyo/filas_vista.h"

namespace {

using Comun::Variant;
using GeneralQV::ModeloArreglo;

// An array as the server returns a list: (key, name), rows from 1.
std::shared_ptr<const Variant> ArregloNombres(const std::vector<std::string>& nombres) {
    const int filas = static_cast<int>(nombres.size());
    // The upper bound is the number of names, because row 0 stays unset: three names give rows 0
    // to 3 with keys 10, 20 and 30 in rows 1 to 3. View rows count from 0, so view row 0 shows
    // array row 1.
    Variant arreglo = Variant::Arreglo(0, 1, 0, filas);
    for (int fila = 1; fila <= filas; ++fila) {
        arreglo(0, fila) = Variant(std::int32_t{fila * 10});
        arreglo(1, fila) = Variant(nombres[fila - 1]);
    }
    return std::make_shared<const Variant>(std::move(arreglo));
}

// A list of keys and names in a shown view, counting the cells it turned into text.
struct ListaSobreArreglo {
    ListaSobreArreglo() {
        // Wraps a cell converter so that a call adds one to convertidas before the text is
        // returned. The wrapper keeps a pointer to this fixture and so must not run after it is
        // gone.
        auto contar = [this](GeneralQV::TextoCelda texto) {
            return [this, texto](const Variant& arreglo, int fila) {
                ++convertidas;
                return texto(arreglo, fila);
            };
        };
        modelo = new ModeloArreglo({{"Clave", contar(GeneralQV::TextoDe(0))}, {"Nombre", contar(GeneralQV::TextoDe(1))}});
        vista = GeneralQV::CrearVistaLista(&ventana, "lsvPrueba", modelo);
        vista->setGeometry(0, 0, 200, 150);
        // Hidden in the view only: the model still has column 0, so the tests can read the keys to
        // tell equal names apart.
        GeneralQV::OcultarColumnaClave(vista);
        ventana.resize(200, 150);
        ventana.show();
    }
    QStringList Nombres() const { return Vista::Columna(vista, 1); }

    QWidget ventana;
    ModeloArreglo* modelo;
    QTreeView* vista;
    int convertidas = 0;
};

TEST(ModeloArreglo, ConvierteSoloLasCeldasQueLaVistaPide) {
    ListaSobreArreglo lista;
    lista.modelo->Mostrar(ArregloNombres(std::vector<std::string>(10000, "NOMBRE")));
    GeneralQV::SeleccionarUltimoElemento(lista.vista);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista.ventana));
    // Paints at once instead of waiting for the event loop, so cells have been asked for before
    // the count is checked.
    lista.ventana.repaint();
    EXPECT_EQ(lista.modelo->Filas(), 10000);
    EXPECT_GT(lista.convertidas, 0);
    // Converting the whole array would take 20000 calls, 10000 rows by 2 columns. The limit leaves
    // ample room for the few rows that fit in 150 pixels, even if some are asked for repeatedly.
    EXPECT_LT(lista.convertidas, 500);
}

TEST(ModeloArreglo, OrdenaEnOrdenEspanolYLaFilaActualLaSigue) {
    ListaSobreArreglo lista;
    lista.modelo->Mostrar(ArregloNombres({"ñandú", "Zelaibarren", "ÁLAMO", "NARANJA", "alberto", "NARANJA"}));
    // Counts from 1, unlike FilaElegida below: element 6 is view row 5 before the sort and view
    // row 3 after it.
    GeneralQV::SeleccionarElemento(lista.vista, 6);  // the second NARANJA, key 60
    lista.modelo->sort(1, Qt::AscendingOrder);
    // Case and accents do not split the names, and ñ follows n: a comparison by character code
    // would put alberto after Zelaibarren, and ÁLAMO and ñandú last.
    EXPECT_EQ(lista.Nombres(), (QStringList{"ÁLAMO", "alberto", "NARANJA", "NARANJA", "ñandú", "Zelaibarren"}));
    // Equal texts keep their order, and the current row stays selected on its row.
    EXPECT_EQ(Vista::Columna(lista.vista, 0), (QStringList{"30", "50", "40", "60", "10", "20"}));
    EXPECT_EQ(Vista::FilaElegida(lista.vista), 3);
    lista.modelo->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(lista.Nombres(), (QStringList{"Zelaibarren", "ñandú", "NARANJA", "NARANJA", "alberto", "ÁLAMO"}));
}

TEST(ModeloArreglo, LasFilasQueLleganEnOrdenNoSeOrdenanOtraVez) {
    ListaSobreArreglo lista;
    lista.modelo->Mostrar(ArregloNombres({"ALFA", "bravo", "CHARLIE"}));
    // Created after Mostrar, so it counts only the layout changes that the sort request causes.
    // The names are in order only if case is ignored; by character code bravo would come last.
    QSignalSpy cambios(lista.modelo, &QAbstractItemModel::layoutChanged);
    lista.vista->header()->setSortIndicator(1, Qt::AscendingOrder);
    GeneralQV::MostrarOrdenColumna(lista.vista, 1, nullptr, nullptr);
    EXPECT_EQ(cambios.count(), 0);
    EXPECT_EQ(lista.Nombres(), (QStringList{"ALFA", "bravo", "CHARLIE"}));
}

TEST(ModeloArreglo, DosListasSobreUnArregloSePasanFilas) {
    ListaSobreArreglo origen;
    ListaSobreArreglo destino;
    const auto arreglo = ArregloNombres({"UNO", "DOS", "TRES"});
    origen.modelo->Mostrar(arreglo);
    // With false the model takes the array but starts with no rows; they are added one by one.
    destino.modelo->Mostrar(arreglo, false);
    EXPECT_EQ(destino.modelo->Filas(), 0);
    // The array row has to be read before QuitarFila: afterwards view row 1 of origen is TRES, not
    // DOS.
    destino.modelo->AnadirFila(origen.modelo->FilaArreglo(1));
    origen.modelo->QuitarFila(1);
    EXPECT_EQ(origen.Nombres(), (QStringList{"UNO", "TRES"}));
    EXPECT_EQ(destino.Nombres(), QStringList{"DOS"});
    EXPECT_EQ(destino.modelo->Valor(0, 0).CLng(), 20);
    EXPECT_EQ(destino.modelo->BuscarFila(0, 20), 0);
    // Key 30 is in the shared array but not among the rows of this list, so the search gives -1.
    EXPECT_EQ(destino.modelo->BuscarFila(0, 30), -1);
}

TEST(ModeloArreglo, RellenarConservaLaColumnaClaveOcultaYLosAnchos) {
    ListaSobreArreglo lista;
    // A stretched last section would take its width from the view, and the 77 pixels set below
    // would not hold.
    lista.vista->header()->setStretchLastSection(false);
    lista.vista->setColumnWidth(1, 77);
    lista.modelo->Mostrar(ArregloNombres({"UNO"}));
    // A null in place of an array empties the list; the columns must come through this as well as
    // through a refill.
    lista.modelo->Mostrar(std::make_shared<const Variant>(Variant::Null()));
    EXPECT_EQ(lista.modelo->Filas(), 0);
    lista.modelo->Mostrar(ArregloNombres({"UNO", "DOS"}));
    EXPECT_TRUE(lista.vista->isColumnHidden(0));
    EXPECT_EQ(lista.vista->columnWidth(1), 77);
    EXPECT_EQ(lista.Nombres(), (QStringList{"UNO", "DOS"}));
    // The arrow keys move the highlight with the current row, out of the key column.
    GeneralQV::SeleccionarPrimerElemento(lista.vista);
    lista.vista->setFocus();
    QTest::keyClick(lista.vista, Qt::Key_Down);
    EXPECT_EQ(Vista::FilaElegida(lista.vista), 1);
    EXPECT_EQ(lista.vista->currentIndex().column(), 1);
}

}  // namespace
